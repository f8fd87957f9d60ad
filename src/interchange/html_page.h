#pragma once
// One self-contained web page of a championship (nothing fetched from a file or
// the network): the standings, the points graph of the first eight clubs as
// inline SVG, the statistics and the calendar with its results, with the texts of
// the program's screens; readable on a phone and printable.

#include <string>

#include "interchange/season_files.h"

namespace interchange {

std::string SeasonHtmlPage(const SeasonFiles& season);

}  // namespace interchange
