#pragma once
// The season's figures for other programs, as the season JSON and the site's data
// carry them: each club's position, points and form matchday by matchday, and the
// home and away tables.

#include "interchange/json_value.h"
#include "interchange/season_figures.h"

namespace interchange {

// Adds "matchdaysPlayed", "pointsForAWin", "progress", "home" and "away" to the object.
void AddFiguresJson(const SeasonFigures& figures, JsonValue& root);

}  // namespace interchange
