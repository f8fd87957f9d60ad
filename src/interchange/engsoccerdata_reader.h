#pragma once
// The engsoccerdata layout: one CSV row a match of many seasons,
//   "Date","Season","home","visitor","FT","hgoal","vgoal","tier",...
// with the date of play, the season's first year and the division (tier 1 Serie A,
// 2 Serie B), and no matchday.

#include <string_view>
#include <vector>

#include "interchange/source_season.h"

namespace interchange {

bool LooksLikeEngsoccerdata(std::string_view text);

// Every season of the file, in the order of their years; a file with bad rows gives one
// season holding the problems.
std::vector<SourceSeason> ReadEngsoccerdataSeasons(std::string_view text);

}  // namespace interchange
