#pragma once
// The graphics screen as terminal cells, for terminals that show no images: the
// framebuffer reduced cell by cell (two colours a cell, chosen by pixel count,
// and a block, line or braille symbol that follows the strokes), with the texts
// the graphics routines wrote put back as characters where they fall.

#include <cstdint>
#include <vector>

#include "platform/drawn_texts.h"
#include "platform/screen_model.h"

namespace platform::terminal {

// Unicode: block elements, line and braille symbols; Ascii: for terminals without UTF-8.
enum class SymbolSet { Unicode, Ascii };

struct SymbolCell {
  char32_t glyph = U' ';
  uint8_t fg = 15, bg = 0;  // palette entries
  bool text = false;        // a letter of a text, not a symbol
};

struct SymbolPicture {
  int cols = 0, rows = 0;
  std::vector<SymbolCell> cells;  // row by row
  const SymbolCell& at(int col, int row) const { return cells[static_cast<std::size_t>(row * cols + col)]; }
  SymbolCell& at(int col, int row) { return cells[static_cast<std::size_t>(row * cols + col)]; }
};

// The pixels cell (col, row) of a cols x rows grid stretched over the screen covers: [x0, x1) x [y0, y1).
struct CellArea {
  int x0, y0, x1, y1;
};
CellArea AreaOfCell(int col, int row, int cols, int rows);

// The whole screen on cols x rows cells, the texts written over the symbols.
SymbolPicture ComposeSymbols(const Framebuffer& pixels, const DrawnTexts& texts, int cols, int rows, SymbolSet set);

}  // namespace platform::terminal
