#pragma once

#include "screen/screen_context.h"
#include "store/season.h"

namespace entry {

// Menu entry 7: the penalty (points deducted) of each club of the season in use,
// changed club by club. The standings are saved when the screen is left if a
// penalty was typed. Ends with the main menu; never returns.
[[noreturn]] void PenaltiesScreen(store::Season& season, screen::ScreenContext& context);

}  // namespace entry
