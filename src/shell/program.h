#pragma once

namespace shell {

// The main routine over the installed display: start-up, then the main menu.
// It ends only by an exception: ExitProgram, a platform::RunTimeError, or
// platform::EndOfInput when a key script runs out.
[[noreturn]] void RunProgram();

// Back to the state at program start: championship, screen context, the field
// editor's host (tests).
void ResetProgramState();

}  // namespace shell
