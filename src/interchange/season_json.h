#pragma once
// The whole season as one JSON document: standings (in their order), matches,
// penalties, the twelve statistics figures and the figures computed from the results
// (positions, points and form by matchday, home and away tables). Import reads it back, penalties
// and the order of the standings included, and reads the matches JSON as well.

#include <string>
#include <string_view>

#include "interchange/season_figures.h"
#include "interchange/season_files.h"
#include "interchange/source_season.h"

namespace interchange {

std::string SeasonJsonText(const SeasonFiles& season);
// With the season's figures already computed (the site has them).
std::string SeasonJsonText(const SeasonFiles& season, const SeasonFigures& figures);

bool LooksLikeJson(std::string_view text);
SourceSeason ReadSeasonJson(std::string_view text);

}  // namespace interchange
