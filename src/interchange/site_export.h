#pragma once
// Every championship of the folder as a web site: an index of the seasons of both
// divisions, a page and a JSON file of figures for each season, a page for each
// club and the all-time table of each division. Links are relative, so the site
// reads from the file system and from any web server.

#include <string>
#include <vector>

#include "interchange/season_files.h"
#include "platform/outside_folder.h"

namespace interchange {

// The file a site's folder holds so that a later export may replace the folder.
inline constexpr const char* kSiteMarker = ".tabellon-sito";

// The site's files (path inside the site, bytes); seasons in any order.
std::vector<platform::FolderFile> SiteFiles(std::vector<SeasonFiles> seasons);

}  // namespace interchange
