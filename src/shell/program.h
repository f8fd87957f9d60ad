#pragma once

#include <array>
#include <string>

#include "screen/screen_context.h"
#include "store/season.h"

namespace shell {

// What the program holds while it runs: the season in use, the season each
// division shows, and the context the screens share. The one instance lives in
// RunProgramToEnd; every screen is handed what it needs of it.
struct Program {
  store::Season season;
  std::array<std::string, 3> seasonBySerie{};  // [1] Serie A, [2] Serie B
  screen::ScreenContext context;
};

// The main routine over the installed display: start-up, then the main menu.
// It ends only by an exception: ExitProgram, a platform::RunTimeError, or
// platform::EndOfInput when a key script runs out.
[[noreturn]] void RunProgram(Program& program);

// How the program ended: its exit status and the one line to report ("" for none).
struct ProgramEnd {
  enum class Way {
    KeysRanOut,     // the headless key script ran out: 0, the final screen is the display's to show
    Exit,           // ExitProgram: ESC on the menu, a start-up failure
    RunTimeError,   // a record file failed: its classic error number
    WindowClosed,   // the window was closed: 0, as ESC on the menu
    DisplayLeft,    // ESC or q on the terminal's too-small notice: 0, as ESC on the menu
    DisplayError,   // the display's own input or output failed: 2
    InternalError,  // any other exception: 70
  };
  Way way = Way::KeysRanOut;
  int status = 0;
  std::string message;
};

// Runs the program on the installed display and turns every way out of it into
// how it ended: the one place that catches them (main and the tests use it).
ProgramEnd RunProgramToEnd();
// The same over a program the caller keeps (tests look at what it held at the end).
ProgramEnd RunProgramToEnd(Program& program);

// Back to the state at program start of what the toolkit keeps between keys (tests).
void ResetProgramState();

}  // namespace shell
