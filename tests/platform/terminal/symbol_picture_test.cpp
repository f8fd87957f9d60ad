// The graphics screen reduced to terminal cells: small framebuffers that show
// each rule (a thin line keeps its colour, two lines share a cell, three share
// the cells fairly, lone dots drop out, solid areas become blocks) and the texts
// written over the symbols.

#include "platform/terminal/symbol_picture.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/graphics.h"

namespace {

using platform::Framebuffer;
using platform::terminal::AreaOfCell;
using platform::terminal::ComposeSymbols;
using platform::terminal::SymbolCell;
using platform::terminal::SymbolPicture;
using platform::terminal::SymbolSet;

constexpr int kBlack = 0, kGreen = 2, kCyan = 3, kRed = 4, kWhite = 15;

// 80 x 24 cells of 8 x 20 pixels, so that the cells are easy to work out.
constexpr int kCols = 80, kRows = 24;

void Line(Framebuffer& f, int x1, int y1, int x2, int y2, int colour) {
  const int steps = std::max(std::abs(x2 - x1), std::abs(y2 - y1));
  for (int i = 0; i <= steps; ++i) {
    f.set(x1 + (x2 - x1) * i / std::max(steps, 1), y1 + (y2 - y1) * i / std::max(steps, 1),
          static_cast<uint8_t>(colour));
  }
}

void Fill(Framebuffer& f, int x1, int y1, int x2, int y2, int colour) {
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) f.set(x, y, static_cast<uint8_t>(colour));
  }
}

SymbolPicture Compose(const Framebuffer& f, SymbolSet set = SymbolSet::Unicode) {
  return ComposeSymbols(f, platform::DrawnTexts{}, kCols, kRows, set);
}

std::string Row(const SymbolPicture& p, int row) {
  std::string out;
  for (int col = 0; col < p.cols; ++col) platform::AppendUtf8(out, p.at(col, row).glyph);
  return out;
}

TEST(SymbolPicture, TheCellsCoverTheWholeScreenWhateverTheTerminalsSize) {
  for (const auto& [cols, rows] : {std::pair{80, 25}, {160, 50}, {123, 41}}) {
    const SymbolPicture p = ComposeSymbols(Framebuffer{}, platform::DrawnTexts{}, cols, rows, SymbolSet::Unicode);
    EXPECT_EQ(p.cols, cols);
    EXPECT_EQ(p.rows, rows);
    EXPECT_EQ(p.cells.size(), static_cast<std::size_t>(cols * rows));
    const auto first = AreaOfCell(0, 0, cols, rows), last = AreaOfCell(cols - 1, rows - 1, cols, rows);
    EXPECT_EQ(first.x0, 0);
    EXPECT_EQ(first.y0, 0);
    EXPECT_EQ(last.x1, platform::kPixelWidth);
    EXPECT_EQ(last.y1, platform::kPixelHeight);
  }
}

// One pixel wide, in each cell it crosses: its colour and a symbol that follows it.
TEST(SymbolPicture, AThinLineKeepsItsColourInEveryCellItCrosses) {
  const struct {
    const char* name;
    int x1, y1, x2, y2;
    char32_t symbol;  // in cell (10, 5), 0: any braille pattern
  } cases[] = {
      {"horizontal, in the middle", 0, 110, 639, 110, U'\u2500'},
      {"horizontal, at the top", 0, 100, 639, 100, U'\u2594'},
      {"horizontal, at the bottom", 0, 119, 639, 119, U'\u2581'},
      {"vertical, in the middle", 84, 0, 84, 479, U'\u2502'},
      {"climbing 1 in 2", 0, 300, 600, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Framebuffer f;
    Line(f, c.x1, c.y1, c.x2, c.y2, kRed);
    const SymbolPicture p = Compose(f);
    int crossed = 0;
    for (int row = 0; row < kRows; ++row) {
      for (int col = 0; col < kCols; ++col) {
        const auto a = AreaOfCell(col, row, kCols, kRows);
        bool has = false;
        for (int y = a.y0; y < a.y1; ++y) {
          for (int x = a.x0; x < a.x1; ++x) has = has || f.pixel(x, y) == kRed;
        }
        if (!has) continue;
        ++crossed;
        const SymbolCell& cell = p.at(col, row);
        EXPECT_EQ(cell.fg, kRed) << col << "," << row;
        EXPECT_EQ(cell.bg, kBlack) << col << "," << row;
        EXPECT_NE(cell.glyph, U' ') << col << "," << row;
      }
    }
    EXPECT_GT(crossed, 20);
    const char32_t glyph = p.at(10, 5).glyph;
    if (c.symbol) {
      EXPECT_EQ(glyph, c.symbol);
    }
  }
  // The climbing line: braille dots where it passes, none where it does not.
  Framebuffer f;
  Line(f, 80, 119, 87, 100, kRed);    // within cell (10, 5), bottom left to top right, steep
  Line(f, 160, 119, 167, 116, kRed);  // cell (20, 5): across its bottom quarter
  const SymbolPicture p = Compose(f);
  EXPECT_EQ(p.at(10, 5).glyph, U'\u2571');
  EXPECT_EQ(p.at(20, 5).glyph, U'\u2581');
}

TEST(SymbolPicture, SolidAreasBecomeBlocksAndLoneDotsAreLeftOut) {
  Framebuffer f;
  Fill(f, 0, 0, 639, 479, kWhite);
  Fill(f, 80, 100, 87, 109, kGreen);  // the top half of cell (10, 5)
  Fill(f, 160, 100, 163, 119, kRed);  // the left half of cell (20, 5)
  f.set(244, 110, kGreen);            // a lone dot in cell (30, 5)
  const SymbolPicture p = Compose(f);
  // Half and half: either colour may be the symbol's, the other half then the cell's.
  auto halves = [](const SymbolCell& c, char32_t symbol, char32_t other, int colour, int rest) {
    return (c.glyph == symbol && c.fg == colour && c.bg == rest) ||
           (c.glyph == other && c.fg == rest && c.bg == colour);
  };
  EXPECT_TRUE(halves(p.at(10, 5), U'\u2580', U'\u2584', kGreen, kWhite));
  EXPECT_TRUE(halves(p.at(20, 5), U'\u258C', U'\u2590', kRed, kWhite));
  EXPECT_EQ(p.at(30, 5).glyph, U' ');
  EXPECT_EQ(p.at(30, 5).bg, kWhite);
  EXPECT_EQ(p.at(0, 0).glyph, U' ');
  EXPECT_EQ(p.at(0, 0).bg, kWhite);
}

// On the black of a graph, two lines in one cell show as the symbol's colour and the cell's.
TEST(SymbolPicture, TwoLinesInACellShowBothColours) {
  Framebuffer f;
  Line(f, 80, 102, 87, 102, kRed);
  Line(f, 80, 112, 87, 116, kCyan);
  Line(f, 80, 113, 87, 117, kCyan);
  const SymbolPicture p = Compose(f);
  const SymbolCell& cell = p.at(10, 5);
  EXPECT_EQ(cell.fg, kCyan) << "the line of more pixels draws the symbol";
  EXPECT_EQ(cell.bg, kRed);
}

// Eight lines through the same row of cells: each cell shows two, and over the row every line shows about as often.
TEST(SymbolPicture, WhereMoreLinesMeetThanACellHoldsTheyShareTheCells) {
  Framebuffer f;
  for (int k = 0; k < 8; ++k) Line(f, 0, 101 + 2 * k, 639, 101 + 2 * k, k + 2);
  const SymbolPicture p = Compose(f);
  int shown[16] = {};
  for (int col = 0; col < kCols; ++col) {
    const SymbolCell& cell = p.at(col, 5);
    EXPECT_NE(cell.fg, cell.bg);
    EXPECT_NE(cell.bg, kBlack) << col;
    ++shown[cell.fg];
    ++shown[cell.bg];
  }
  // 80 cells of two colours: 20 each, give or take.
  for (int k = 0; k < 8; ++k) {
    EXPECT_GE(shown[k + 2], 17) << "colour " << k + 2;
    EXPECT_LE(shown[k + 2], 23) << "colour " << k + 2;
  }
}

TEST(SymbolPicture, WithoutUtf8TheSymbolsAreAsciiLookAlikes) {
  Framebuffer f;
  Line(f, 0, 110, 639, 110, kRed);
  Line(f, 164, 0, 164, 479, kGreen);
  Fill(f, 320, 200, 639, 479, kWhite);
  const SymbolPicture p = Compose(f, SymbolSet::Ascii);
  EXPECT_EQ(p.at(10, 5).glyph, U'-');
  EXPECT_EQ(p.at(20, 15).glyph, U'|');
  for (const SymbolCell& cell : p.cells) EXPECT_LT(cell.glyph, 0x7Fu);
}

class SymbolTexts : public ::testing::Test {
 protected:
  SymbolTexts() {
    g.registerFont(platform::GraphicsFont::TriplexScript);
    g.registerDriver(platform::GraphicsDriver::EgaVga);
    g.open();
  }
  void write(int colour, int x, int y, const std::string& text, int mult = 1, int div = 2) {
    g.setColor(colour);
    g.setTextStyle(platform::GraphicsFont::TriplexScript, 1);
    g.setUserCharSize(mult, div, mult, div);
    g.outTextXY(x, y, text);
  }
  SymbolPicture compose(int cols = kCols, int rows = kRows) const {
    return ComposeSymbols(screen.pixels, screen.texts, cols, rows, SymbolSet::Unicode);
  }
  platform::ScreenModel screen;
  platform::Graphics g{screen};
};

// The legend of a graph: each name where its ink starts, in its colour, on the black around it.
TEST_F(SymbolTexts, TextsAreWrittenAsCharactersWhereTheyAreDrawn) {
  write(kCyan, 24, 65, "LAZIO");
  write(kRed, 150, 65, "69");
  const SymbolPicture p = compose();
  const int row = (screen.texts.items()[0].top + screen.texts.items()[0].bottom + 1) / 2 / 20;
  EXPECT_NE(Row(p, row).find("LAZIO"), std::string::npos) << Row(p, row);
  EXPECT_EQ(Row(p, row).find("LAZIO"), static_cast<std::size_t>(screen.texts.items()[0].left / 8));
  const std::size_t at = Row(p, row).find("69");
  ASSERT_NE(at, std::string::npos);
  for (int i = 0; i < 5; ++i) {
    const SymbolCell& cell = p.at(static_cast<int>(Row(p, row).find("LAZIO")) + i, row);
    EXPECT_EQ(cell.fg, kCyan);
    EXPECT_EQ(cell.bg, kBlack);
    EXPECT_TRUE(cell.text);
  }
  // No stroke of the letters is left as a symbol beside them.
  for (const SymbolCell& cell : p.cells) {
    if (!cell.text) {
      EXPECT_EQ(cell.glyph, U' ');
    }
  }
}

// The title: centred on its large letters, over the colours of the bands under it.
TEST_F(SymbolTexts, LargeLetteringIsCentredAndKeepsTheColoursUnderIt) {
  g.setFillColor(kGreen);
  g.bar(0, 0, 319, 479);
  g.setFillColor(kWhite);
  g.bar(320, 0, 639, 479);
  write(1, 110, 80, "TABELLON", 5, 2);
  const platform::DrawnText& t = screen.texts.items().back();
  const SymbolPicture p = compose();
  const int row = (t.top + t.bottom + 1) / 2 / 20;
  const std::string shown = Row(p, row);
  const std::size_t at = shown.find("TABELLON");
  ASSERT_NE(at, std::string::npos) << shown;
  EXPECT_NEAR(static_cast<double>(at) + 4, (t.left + t.right) / 2.0 / 8, 1.0);
  for (int i = 0; i < 8; ++i) {
    const SymbolCell& cell = p.at(static_cast<int>(at) + i, row);
    EXPECT_EQ(cell.fg, 1);
    EXPECT_EQ(cell.bg, (static_cast<int>(at) + i) * 8 < 320 ? kGreen : kWhite) << i;
  }
  // The rest of the letters' box shows the bands, not strokes.
  for (int r = t.top / 20; r <= t.bottom / 20; ++r) {
    if (r == row) continue;
    for (int col = t.left / 8; col <= t.right / 8; ++col) EXPECT_EQ(p.at(col, r).glyph, U' ') << col << "," << r;
  }
}

// Texts closer than the cells can hold apart: the next is moved a row or a cell
// aside; one that finds no room is cut after a whole word, a number left out.
TEST_F(SymbolTexts, TextsThatWouldMeetAreMovedShortenedOrLeftOut) {
  // Rows of 20 pixels: three lines 12 pixels apart in two rows' room.
  write(kWhite, 24, 100, "PRIMA RIGA");
  write(kWhite, 24, 112, "SECONDA RIGA");
  const SymbolPicture two = compose();
  int rowsWithText = 0;
  for (int row = 0; row < kRows; ++row) {
    const std::string shown = Row(two, row);
    rowsWithText += shown.find("PRIMA RIGA") != std::string::npos || shown.find("SECONDA RIGA") != std::string::npos;
  }
  EXPECT_EQ(rowsWithText, 2);

  // Cells of 16 x 40 pixels. Rows 1 and 3 taken from column 0 to 17 and row 2 from
  // column 18 on; then a long word from column 2 and a number at column 7, in row 2.
  g.clearDevice();
  for (int y : {50, 130}) write(kWhite, 0, y, "ROW TAKEN ALREADY!");
  write(kWhite, 300, 92, "TAKEN");
  write(kRed, 40, 92, "ABCDE FGHIJ KLMNO PQRST");
  write(kGreen, 120, 94, "72");
  write(kWhite, 200, 170, "PAROLA");  // a row below the second row-taker: room for the whole word in row 4
  write(kGreen, 210, 182, "INTERA");
  const SymbolPicture three = compose(40, 12);
  std::string all;
  for (int row = 0; row < 12; ++row) all += Row(three, row) + "\n";
  // Cut after its last whole word that fits before the next text, with a blank between.
  const std::size_t words = all.find("ABCDE FGHIJ");
  ASSERT_NE(words, std::string::npos) << all;
  EXPECT_EQ(all.find("ABCDE FGHIJ K"), std::string::npos) << all;
  EXPECT_EQ(all.substr(words + 11, 1), " ") << all;
  EXPECT_EQ(all.find("72"), std::string::npos) << all;
  EXPECT_NE(all.find("TAKEN"), std::string::npos) << all;
  // A word that meets another is moved a row, whole.
  EXPECT_NE(all.find("PAROLA"), std::string::npos) << all;
  EXPECT_NE(all.find("INTERA"), std::string::npos) << all;
}

}  // namespace
