#include "platform/terminal/text_presenter.h"

#include <limits.h>
#include <stdlib.h>
#include <wchar.h>

#include <algorithm>

#include "platform/terminal/cp437_output.h"

namespace platform::terminal {

namespace {

// Whether the locale's character set has the character (always, in UTF-8).
bool Representable(wchar_t c) {
  if (c < 0x80) return true;
  char buffer[MB_LEN_MAX];
  mbstate_t state{};
  return wcrtomb(buffer, c, &state) != static_cast<std::size_t>(-1);
}

}  // namespace

TextPresenter::TextPresenter(const TerminalTraits& traits) : traits_(traits) {
  for (int byte = 0; byte < 256; ++byte) glyphs_[byte] = glyphFor(static_cast<uint8_t>(byte));
  shown_.fill(-1);
}

TextPresenter::Glyph TextPresenter::glyphFor(uint8_t byte) const {
  Glyph glyph;
  const wchar_t c = static_cast<wchar_t>(Cp437ToUnicode(byte));
  if (traits_.utf8 || Representable(c)) {
    const wchar_t text[2] = {c, L'\0'};
    setcchar(&glyph.character, text, traits_.textAttributes, traits_.textPair, nullptr);
    return glyph;
  }
  glyph.wide = false;
  const FallbackGlyph fallback = Cp437Fallback(byte);
  const chtype base = fallback.kind == FallbackGlyph::Kind::LineDrawing
                          ? NCURSES_ACS(fallback.ch)
                          : static_cast<chtype>(static_cast<unsigned char>(fallback.ch));
  glyph.fallback = base | traits_.textAttributes | static_cast<chtype>(COLOR_PAIR(traits_.textPair));
  return glyph;
}

void TextPresenter::invalidate() {
  shown_.fill(-1);
  hintShown_ = false;
  wbkgdset(stdscr, ' ' | traits_.textAttributes | static_cast<chtype>(COLOR_PAIR(traits_.textPair)));
  werase(stdscr);
}

void TextPresenter::putGlyph(int y, int x, uint8_t byte) {
  const Glyph& glyph = glyphs_[byte];
  // The n-string forms neither interpret the character nor move the cursor.
  if (glyph.wide) mvwadd_wchnstr(stdscr, y, x, &glyph.character, 1);
  else mvwaddchnstr(stdscr, y, x, &glyph.fallback, 1);
}

// fidelity: the hint line, outside the grid, only on a terminal with a row to
// spare: at exactly 25 rows nothing is sent for it.
void TextPresenter::presentHint(const HintLine& hint) {
  if (getmaxy(stdscr) <= kRows) {
    hintShown_ = false;
    return;
  }
  if (hintShown_ && shownHint_ == hint.text()) return;
  const std::string& text = hint.text();
  const int width = std::min(getmaxx(stdscr), kColumns);
  for (int x = 0; x < width; ++x) {
    const bool inText = x < static_cast<int>(text.size());
    const bool wasText = hintShown_ && x < static_cast<int>(shownHint_.size());
    if (!inText && hintShown_ && !wasText) continue;
    putGlyph(kRows, x, inText ? static_cast<uint8_t>(text[x]) : ' ');
  }
  shownHint_ = text;
  hintShown_ = true;
}

void TextPresenter::present(const TextScreen& screen, const HintLine& hint) {
  const auto& cells = screen.cells();
  for (int y = 0; y < kRows; ++y) {
    for (int x = 0; x < kColumns; ++x) {
      const int i = y * kColumns + x;
      const uint8_t byte = cells[i];
      if (shown_[i] == byte) continue;
      shown_[i] = byte;
      putGlyph(y, x, byte);
    }
  }
  presentHint(hint);
  if (screen.cursorVisible()) {
    leaveok(stdscr, FALSE);
    wmove(stdscr, std::clamp(screen.cursorY(), 1, kRows) - 1, std::clamp(screen.cursorX(), 1, kColumns) - 1);
    curs_set(1);
  } else {
    // The cursor is not shown, so curses need not move it back after an update.
    leaveok(stdscr, TRUE);
    curs_set(0);
  }
  wnoutrefresh(stdscr);
  doupdate();
}

}  // namespace platform::terminal
