#pragma once
// Text into HTML: escaping, the clubs' names of the files (CP437) as UTF-8, and
// the file names the site gives its pages.

#include <string>

namespace interchange {

std::string Escaped(const std::string& text);
// A club's name as the files hold it, escaped for HTML.
std::string ClubHtml(const std::string& cp437);
// A name for a file or an anchor: lower-case letters, digits and hyphens ("AC MILAN" gives "ac-milan").
std::string Slug(const std::string& cp437);

}  // namespace interchange
