#pragma once

#include <string>

namespace shell {

// The menu screen: the double frame with its title bar (ESC: EXIT, the name, F1: HELP),
// the championship in use (and the hint to fill it in), the credit box and the ten
// entries with their digits. The screen is cleared first unless the menu is on it.
void DrawMainMenu();
// Final for the caller: unwinds every screen in progress back to the top-level loop,
// which draws the menu and runs MenuKeyLoop.
[[noreturn]] void ShowMainMenu();
// The program's one key loop: arrows switch, digits start screens, ESC ends. Never returns.
[[noreturn]] void MenuKeyLoop();
// For the calendar viewer and the graphs screen: hands the digit in Key to MenuKeyLoop,
// which starts that entry without reading a key first.
[[noreturn]] void HandKeyToMenu();
// The top-level loop: draws the menu and runs the key loop, again after every return. Never returns.
[[noreturn]] void RunMainMenu();
// The season (Left/Right) and division (Up/Down) switch for the second code in Key.
void SwitchChampionship();
// The menu's hint lines for a championship whose clubs are not entered yet.
bool ChampionshipNotFilledIn();
void WriteMenuHint();
// The column where the menu's entry lines start, and the text of the line on a
// row as DrawMainMenu writes it there ("" on a row with no entry line).
inline constexpr int kMenuLineColumn = 5;
std::string MenuLineText(int row);

}  // namespace shell
