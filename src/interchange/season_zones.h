#pragma once
// What the final places of a division meant in each era: the title, the European
// cups, promotion, the promotion play-off, the relegation play-out and relegation,
// for the colours of the standings and their key.

#include <string>
#include <vector>

namespace interchange {

struct Zone {
  const char* style;  // the CSS class of the zone's colour
  const char* name;   // its text in the key, in Italian
  int first = 0;      // positions first..last; 0 or less counts from the bottom (0: the last club)
  int last = 0;
};

// The zones of the division (1 Serie A, 2 Serie B) in that season, top to bottom
// (a table that lives as long as the program).
const std::vector<Zone>& ZonesOfSeason(int serieIndex, int firstYear);

// The zone of a position in a table of clubCount clubs, or null.
const Zone* ZoneOfPosition(const std::vector<Zone>& zones, int position, int clubCount);

}  // namespace interchange
