#include "interchange/standings_order.h"

#include <algorithm>

namespace interchange {

void PutInStandingsOrder(std::vector<TableRow>& rows) {
  std::sort(rows.begin(), rows.end(), [](const TableRow& a, const TableRow& b) {
    return a.points != b.points ? a.points > b.points : a.club < b.club;
  });
}

}  // namespace interchange
