#pragma once

#include "screen/screen_context.h"
#include "store/season.h"

namespace reports {

// Twelve figures of the season, worked out from the results in its fixtures file.
// Opened (frame, boxes and labels drawn) unless the statistics are on the screen;
// refreshed in place (title and figures only) when they are, as after a season
// switch or the help window. Keys stay with the menu's key loop.
void StatisticsScreen(const store::Season& season, screen::ScreenContext& context);

}  // namespace reports
