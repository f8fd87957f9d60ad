#pragma once

#include "shell/program.h"

namespace shell {

// Starts the screen of menu entry 1 to 9 (the dispatch table) on the season in use.
void StartMenuEntry(Program& program, int digit);

}  // namespace shell
