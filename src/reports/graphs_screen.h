#pragma once

#include "screen/screen_context.h"
#include "store/season.h"

namespace reports {

// Menu entry 4: asks how many clubs (1 to 8), which ones and which quantity
// (points, goals scored, goals conceded), then draws in graphics mode one broken
// line a club, matchday by matchday, from the results in the fixtures file. On the
// graph F1 shows its help and draws the data again, a digit is handed to the menu's
// key loop as its choice and ESC ends the program. Never returns.
// The club questions 1 .. count - 1 of the choice of clubs, as they are drawn again
// where the help window covered them.
void RepaintClubChoice(int count);

[[noreturn]] void GraphsScreen(const store::Season& season, screen::ScreenContext& context);

}  // namespace reports
