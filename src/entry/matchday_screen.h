#pragma once
// The matchday screen: the one screen through which the fixtures and the
// results of a matchday are typed, in three modes.

#include "screen/screen_context.h"
#include "store/season.h"

namespace entry {

enum class MatchdayMode {
  ResultsEntry,       // menu entry 3
  ResultsCorrection,  // menu entry 6
  CalendarEntry,      // menu entry 5
};

// Works on the season in use, which it stores and loads again when a matchday's
// results change the standings. Ends by going back to the menu, never by returning.
[[noreturn]] void MatchdayScreen(MatchdayMode mode, store::Season& season, screen::ScreenContext& context);

}  // namespace entry
