#pragma once
// What every exported page shares: the document's head with the inline style, the
// title band with its links, and the foot.

#include <functional>
#include <string>

namespace interchange {

// Where a page of the site links to (relative to the page); a page exported alone links nowhere.
struct SiteLinks {
  std::string index;  // the site's index
  // A club's page, from its name as the files hold it.
  std::function<std::string(const std::string&)> club;
  std::string data;  // the season's figures as JSON, beside the page
};

// A link to the club's page when there are links, else the name alone.
std::string ClubLink(const std::string& cp437, const SiteLinks* links);

// Up to <main>: title, the line under it, and the links of the band (HTML of <li>s).
std::string PageStart(const std::string& title, const std::string& subtitle, const std::string& navItems);
std::string PageEnd();

}  // namespace interchange
