#pragma once

#include "shell/program.h"

namespace shell {

// Registers the graphics drivers and fonts, shows the title screen, takes the division,
// finds each division's latest season (creating first championships) and loads the
// chosen one as the season in use.
void RunStartup(Program& program);

}  // namespace shell
