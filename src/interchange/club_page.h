#pragma once
// A club's page of the site: each season it played (division, position, points)
// and its results against every other club across the seasons.

#include <functional>
#include <string>
#include <vector>

#include "interchange/site_season.h"

namespace interchange {

// seasons earliest first; clubPage gives an other club's page from this one's folder.
std::string ClubPage(const std::string& club, const std::vector<SiteSeason>& seasons,
                     const std::function<std::string(const std::string&)>& clubPage);

}  // namespace interchange
