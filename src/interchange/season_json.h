#pragma once
// The whole season as one JSON document: standings (in the official order or the
// file's), the file's order of the clubs, matches, penalties and the twelve statistics
// figures. Import reads it back, penalties and the file's order included, and reads the
// matches JSON as well.

#include <string>
#include <string_view>

#include "interchange/season_files.h"
#include "interchange/source_season.h"
#include "interchange/standings_export.h"

namespace interchange {

std::string SeasonJsonText(const SeasonFiles& season, TableOrder order = TableOrder::Official);

bool LooksLikeJson(std::string_view text);
SourceSeason ReadSeasonJson(std::string_view text);

}  // namespace interchange
