#pragma once
// The order of the clubs in every table the exports compute (after a matchday, at
// home, away): points, then the standings file's order, which is how the stored
// standings rank clubs level on points. One place, so that another order is one change.

#include <vector>

#include "interchange/season_figures.h"

namespace interchange {

// rows[i].club is the club's place in the standings file.
void PutInStandingsOrder(std::vector<TableRow>& rows);

}  // namespace interchange
