#pragma once
// The standings of a championship in the order of the standings screen, as CSV,
// a Markdown table, fixed-width text and JSON.

#include <string>

#include "interchange/json_value.h"
#include "interchange/season_files.h"

namespace interchange {

std::string StandingsCsv(const SeasonFiles& season);
std::string StandingsMarkdown(const SeasonFiles& season);
std::string StandingsText(const SeasonFiles& season);
std::string StandingsJsonText(const SeasonFiles& season);
// The standings as a JSON array, one object a club (the season JSON holds it too).
JsonValue StandingsJson(const SeasonFiles& season);

// A club's name from the file, its CP437 bytes as UTF-8.
std::string ClubText(const std::string& cp437);

}  // namespace interchange
