#pragma once
// The years behind a season code. A code holds two digits of each year, so the
// century of its first year is read with a window around today's season: the
// hundred seasons from 98 before today's one to the one after it.

#include <string>

namespace store {

// The first year of today's season: this year from July on, last year before.
int SeasonYearOfDate(int year, int month);

// The first year of the season of code (its first two digits), today's season
// beginning in referenceYear: a year more than one past referenceYear is read
// in the 1900s, any other in the 2000s ("2627" is 2026 when today's season is
// 2026/27, and 1926 when it is 1998/99).
int FirstYearOfSeasonCode(const std::string& code, int referenceYear);

// Whether the code of year reads back as year in that window (the seasons a
// season code can name while today's season begins in referenceYear).
bool SeasonYearNameable(int year, int referenceYear);

// The first year of today's season by the display's clock.
int TodaysSeasonYear();

// FirstYearOfSeasonCode with today's season by the display's clock.
int FirstYearOfSeasonCode(const std::string& code);

}  // namespace store
