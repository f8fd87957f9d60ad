#pragma once
// The yes/no question of the entry screens, and the answers to it.

#include <cstdint>

namespace toolkit {

// "CONFERMI ? (S/N)" in its box from column 2 to 21, on row `row` (the box's middle row).
void AskToConfirm(int row);
// S or s; N or n.
bool IsYes(uint8_t key);
bool IsNo(uint8_t key);

}  // namespace toolkit
