#pragma once
// Presents the 80 x 25 text grid through curses: only the cells that changed
// since the last present are handed to curses, whose own comparison then sends
// the terminal just those cells. On a terminal of more than 25 rows the hint
// line goes on the row under the grid.

#include <array>
#include <cstdint>
#include <string>

#include "platform/screen_model.h"
#include "platform/terminal/curses_api.h"
#include "platform/terminal/curses_session.h"

namespace platform::terminal {

class TextPresenter {
 public:
  explicit TextPresenter(const TerminalTraits& traits);

  void present(const TextScreen& screen, const HintLine& hint);
  // Forgets what was drawn and blanks the curses screen: the next present draws every cell.
  void invalidate();

 private:
  struct Glyph {
    bool wide = true;
    cchar_t character{};  // wide: the Unicode character of the byte
    chtype fallback = 0;  // otherwise: a line-drawing or ASCII character
  };
  Glyph glyphFor(uint8_t byte) const;
  void putGlyph(int y, int x, uint8_t byte);
  void presentHint(const HintLine& hint);

  TerminalTraits traits_;
  std::array<Glyph, 256> glyphs_;
  std::array<int16_t, kColumns * kRows> shown_;
  std::string shownHint_;
  bool hintShown_ = false;  // the row under the grid holds shownHint_
};

}  // namespace platform::terminal
