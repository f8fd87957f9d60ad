#pragma once

#include <string>

#include "shell/program.h"

namespace shell {

// The menu screen: the double frame with its title bar (ESC: EXIT, the name, F1: HELP),
// the season in use (and the hint to fill it in), the credit box and the ten entries
// with their digits. The screen is cleared first unless the menu is on it.
void DrawMainMenu(Program& program);
// The program's one key loop: arrows switch, digits start screens, ESC ends. Never returns.
[[noreturn]] void MenuKeyLoop(Program& program);
// The top-level loop: draws the menu and runs the key loop, again after every return. Never returns.
[[noreturn]] void RunMainMenu(Program& program);
// The season (Left/Right) and division (Up/Down) switch for the second code in Key.
void SwitchChampionship(Program& program);
// The column where the menu's entry lines start, and the text of the line on a
// row as DrawMainMenu writes it there ("" on a row with no entry line).
inline constexpr int kMenuLineColumn = 5;
std::string MenuLineText(int row);

}  // namespace shell
