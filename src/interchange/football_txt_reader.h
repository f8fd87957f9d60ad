#pragma once
// Football.TXT, the plain-text format of openfootball: a "= Italian Serie A 2024/25"
// heading, matchdays under "Matchday N" or "N. Round" (older files: "N^ Giornata"),
// date lines, and one match a line in either layout ("Home v Away 2-1 (1-0)" or
// "Home 2-1 (1-0) Away"), with tags such as [postponed] and [awarded].

#include <string_view>

#include "interchange/source_season.h"

namespace interchange {

// True when the text reads as Football.TXT rather than CSV or JSON.
bool LooksLikeFootballTxt(std::string_view text);

// The league matches of the file, in the order of the file. A match listed again
// under its matchday (a recovered match) replaces its earlier entry; the play-off
// and play-out sections after the league are left out. A match with no score is
// "PNG", or "N-D" when a tag says it was postponed, cancelled or the like; an
// [awarded] result is stored as its score.
SourceSeason ReadFootballTxt(std::string_view text);

}  // namespace interchange
