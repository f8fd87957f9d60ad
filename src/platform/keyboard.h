#pragma once
#include <cstdint>

namespace platform {

// Blocking key reads, one byte at a time. An extended key (F1, the arrows, other
// function and editing keys) arrives as 0 followed by its classic PC second code.
// Enter is 13, Backspace 8, Tab 9, ESC 27; printable keys are their CP437 byte.
// Reading a key first presents the screen model as it stands.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual uint8_t readKey() = 0;
};

namespace keys {
inline constexpr uint8_t kExtended = 0;
inline constexpr uint8_t kBackspace = 8;
inline constexpr uint8_t kTab = 9;
inline constexpr uint8_t kEnter = 13;
inline constexpr uint8_t kEscape = 27;
// Second codes of extended keys.
inline constexpr uint8_t kF1 = 0x3B;
inline constexpr uint8_t kUp = 0x48;
inline constexpr uint8_t kDown = 0x50;
inline constexpr uint8_t kLeft = 0x4B;
inline constexpr uint8_t kRight = 0x4D;
inline constexpr uint8_t kHome = 0x47;
inline constexpr uint8_t kEnd = 0x4F;
inline constexpr uint8_t kPageUp = 0x49;
inline constexpr uint8_t kPageDown = 0x51;
inline constexpr uint8_t kInsert = 0x52;
inline constexpr uint8_t kDelete = 0x53;
}  // namespace keys

}  // namespace platform
