#pragma once

#include "screen/screen_context.h"
#include "store/season.h"

namespace reports {

// Menu entry 2: asks a matchday, then shows it and the next one from the fixtures
// file and pages through the calendar with the arrows. A digit on a page is handed
// to the menu's key loop as its choice; ESC on a page ends the program.
void CalendarViewer(const store::Season& season, screen::ScreenContext& context);

}  // namespace reports
