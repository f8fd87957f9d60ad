#pragma once

#include "screen/screen_context.h"
#include "store/season.h"

namespace entry {

// Menu entry 9: the season and the club names of a new championship of the
// division in use; on confirmation its two files are created and it becomes
// the season in use. Ends with the main menu; never returns.
[[noreturn]] void NewChampionshipScreen(store::Season& season, screen::ScreenContext& context);

}  // namespace entry
