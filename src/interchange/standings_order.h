#pragma once
// The order of the clubs in every table the exports compute (after a matchday, at
// home, away): the official order of the season's era (store/official_order.h) from
// the results given, clubs the rules leave level in the standings file's order.

#include <string>
#include <vector>

#include "interchange/season_figures.h"
#include "store/official_order.h"

namespace interchange {

// rows[i].club is the club's place in the standings file and clubs its names there;
// rows come back ranked, each with its position and mark.
void PutInStandingsOrder(std::vector<TableRow>& rows, const std::vector<std::string>& clubs,
                         const std::vector<store::SeasonResult>& results, const store::TieRules& rules);

}  // namespace interchange
