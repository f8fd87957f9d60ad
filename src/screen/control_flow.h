#pragma once
// The ways control leaves a screen: back to the main menu (which unwinds every
// screen in progress to the shell's top-level loop), a digit handed to the menu's
// key loop, and the end of the program. Only the screen base raises the first two.

#include <string>

namespace screen {

struct ScreenContext;

// Caught by the one top-level loop, which draws the menu.
struct ReturnToMenu {};

// Raised to end the program; main closes the display and exits with the status.
struct ExitProgram {
  int status;
  std::string message = {};  // shown to the user once the display is closed (empty: none)
};

// A screen that hands a typed digit (left in Key) to the menu's key loop: the
// top-level loop catches it and runs the key loop without drawing the menu, so
// that such hand-overs never nest.
struct ResumeKeyLoop {};

// The screen in use ends; the menu is drawn and its keys are read.
[[noreturn]] void BackToMenu();
// For the calendar viewer and the graphs screen: the digit in Key starts its menu
// entry without the menu reading a key first.
[[noreturn]] void HandKeyToMenu(ScreenContext& context);

}  // namespace screen
