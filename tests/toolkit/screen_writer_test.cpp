// Frames, separators and blank runs on the text screen.

#include "toolkit/screen_writer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/headless/headless_display.h"
#include "platform/platform.h"
#include "support/expected_screen.h"

namespace {

class ScreenWriter : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::InstallDisplay(
        std::make_unique<platform::HeadlessDisplay>(platform::Screen(), std::vector<platform::ScriptStep>{}, "", ""));
    FillWithDots();
  }

  // A screen full of dots shows which cells a routine wrote and which it left.
  static void FillWithDots() {
    for (int y = 1; y <= platform::kRows; ++y) toolkit::WriteAt(1, y, std::string(platform::kColumns, '.'));
  }

  // Columns x1..x2 of rows y1..y2, one line per row, as UTF-8.
  static std::string Region(int x1, int x2, int y1, int y2) {
    std::string text;
    for (int y = y1; y <= y2; ++y) {
      for (int x = x1; x <= x2; ++x) text += platform::Cp437ToUtf8(platform::Screen().text.cell(x, y));
      text += '\n';
    }
    return text;
  }
};

TEST_F(ScreenWriter, BlankRunBlanksCountPlusOneCells) {
  struct Case {
    int count;
    const char* row;  // columns 1..12 of row 9
  };
  for (const Case& c : {Case{-1, "............"}, Case{-5, "............"}, Case{0, "....x......."},
                        Case{1, "....xx......"}, Case{6, "....xxxxxxx."}}) {
    FillWithDots();
    toolkit::BlankRun(5, 9, c.count);
    std::string expected = c.row;
    for (char& cell : expected) cell = cell == 'x' ? ' ' : cell;
    EXPECT_EQ(Region(1, 12, 9, 9), expected + "\n") << "count " << c.count;
    EXPECT_EQ(Region(1, 12, 8, 8), "............\n") << "count " << c.count;
  }
}

TEST_F(ScreenWriter, BlankRunOfFortyBlanksColumnsFiveToFortyFive) {
  toolkit::BlankRun(5, 9, 40);
  EXPECT_EQ(Region(1, 80, 9, 9), "...." + std::string(41, ' ') + std::string(35, '.') + "\n");
}

TEST_F(ScreenWriter, FrameCornersEdgesAndInside) {
  struct Case {
    const char* what;
    int x1, x2, y1, y2;
    toolkit::FrameMode mode;
    const char* region;  // columns 1..7, rows 1..5
  };
  const Case cases[] = {
      {"cleared: the inside is blanked", 2, 6, 1, 4, toolkit::FrameMode::Cleared,
       ".╔═══╗.\n"
       ".║   ║.\n"
       ".║   ║.\n"
       ".╚═══╝.\n"
       ".......\n"},
      {"over: the inside is left", 2, 6, 1, 4, toolkit::FrameMode::Over,
       ".╔═══╗.\n"
       ".║...║.\n"
       ".║...║.\n"
       ".╚═══╝.\n"
       ".......\n"},
      {"two rows: no side characters", 2, 6, 2, 3, toolkit::FrameMode::Cleared,
       ".......\n"
       ".╔═══╗.\n"
       ".╚═══╝.\n"
       ".......\n"
       ".......\n"},
      {"two columns: no edge between the corners", 3, 4, 1, 4, toolkit::FrameMode::Cleared,
       "..╔╗...\n"
       "..║║...\n"
       "..║║...\n"
       "..╚╝...\n"
       ".......\n"},
      {"one column: the left corners are written last", 3, 3, 1, 3, toolkit::FrameMode::Cleared,
       "..╔....\n"
       "..║....\n"
       "..╚....\n"
       ".......\n"
       ".......\n"},
      {"one row: the bottom edge is written last", 2, 5, 2, 2, toolkit::FrameMode::Cleared,
       ".......\n"
       ".╚══╝..\n"
       ".......\n"
       ".......\n"
       ".......\n"},
      {"columns given in the wrong order: corners and sides only", 6, 2, 1, 3, toolkit::FrameMode::Cleared,
       ".╗...╔.\n"
       ".║...║.\n"
       ".╝...╚.\n"
       ".......\n"
       ".......\n"},
  };
  for (const Case& c : cases) {
    FillWithDots();
    toolkit::Frame(c.x1, c.x2, c.y1, c.y2, c.mode);
    EXPECT_EQ(Region(1, 7, 1, 5), c.region) << c.what;
  }
}

TEST_F(ScreenWriter, ColumnSeparatorDividesAThreeRowFrame) {
  toolkit::Frame(2, 9, 2, 4, toolkit::FrameMode::Cleared);
  toolkit::ColumnSeparator(5, 2);
  EXPECT_EQ(Region(1, 10, 1, 5),
            "..........\n"
            ".╔══╤═══╗.\n"
            ".║  │   ║.\n"
            ".╚══╧═══╝.\n"
            "..........\n");
}

TEST_F(ScreenWriter, HeaderBoxWithADivider) {
  toolkit::ClearScreen();
  toolkit::WriteAt(4, 2, "CLASSIFICA");
  toolkit::WriteAt(18, 2, "SERIE A");
  toolkit::Frame(2, 79, 1, 3, toolkit::FrameMode::Over);
  toolkit::ColumnSeparator(16, 1);
  EXPECT_SCREEN("toolkit_header_box", testing_support::ScreenWithCursor(platform::Screen()));
}

TEST_F(ScreenWriter, HideCursorHidesTheTextCursor) {
  ASSERT_TRUE(platform::Screen().text.cursorVisible());
  toolkit::HideCursor();
  EXPECT_FALSE(platform::Screen().text.cursorVisible());
}

}  // namespace
