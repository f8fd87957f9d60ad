#pragma once
// The standings arithmetic of one result: what a match adds to its two clubs.

#include <string>

#include "store/records.h"

namespace store {

// Adds a score (IsScore) to the home and the away club's records: a match played, the
// goals both ways, and a win (worth winPoints, the points of its season), a draw (1) or
// a loss, at home and away. Names and penalties are left as they are.
void AddResult(const std::string& score, int winPoints, StandingRecord& home, StandingRecord& away);

}  // namespace store
