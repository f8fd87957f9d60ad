#pragma once
// The whole season as one JSON document: standings (in their order), matches,
// penalties and the twelve statistics figures. Import reads it back, penalties
// and the order of the standings included, and reads the matches JSON as well.

#include <string>
#include <string_view>

#include "interchange/season_files.h"
#include "interchange/source_season.h"

namespace interchange {

std::string SeasonJsonText(const SeasonFiles& season);

bool LooksLikeJson(std::string_view text);
SourceSeason ReadSeasonJson(std::string_view text);

}  // namespace interchange
