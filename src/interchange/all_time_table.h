#pragma once
// The all-time table of a division over the seasons of the folder: seasons, P W D
// L GF GA, the points as awarded in each season's era and, beside them, the points
// at three a win.

#include <functional>
#include <string>
#include <vector>

#include "interchange/site_season.h"

namespace interchange {

std::string AllTimePage(const std::string& serieLetter, const std::vector<SiteSeason>& seasons,
                        const std::function<std::string(const std::string&)>& clubPage);

}  // namespace interchange
