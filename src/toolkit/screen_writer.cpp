#include "toolkit/screen_writer.h"

#include "platform/platform.h"

namespace toolkit {

void WriteAt(int x, int y, std::string_view text) {
  platform::Console& console = platform::TheConsole();
  console.gotoXY(x, y);
  console.write(text);
}

void ColumnSeparator(int x, int y) {
  WriteAt(x, y, std::string_view(&kTeeDown, 1));
  WriteAt(x, y + 1, std::string_view(&kThinVertical, 1));
  WriteAt(x, y + 2, std::string_view(&kTeeUp, 1));
}

void BlankRun(int x, int y, int count) {
  if (count < 0) return;
  WriteAt(x, y, std::string(static_cast<std::size_t>(count) + 1, ' '));
}

void Frame(int x1, int x2, int y1, int y2, FrameMode mode) {
  if (mode == FrameMode::Cleared) {
    for (int row = y1 + 1; row <= y2 - 1; ++row) BlankRun(x1, row, x2 - x1);
  }
  WriteAt(x2, y1, std::string_view(&kTopRight, 1));
  WriteAt(x1, y1, std::string_view(&kTopLeft, 1));
  for (int row = y1 + 1; row <= y2 - 1; ++row) {
    WriteAt(x2, row, std::string_view(&kVertical, 1));
    WriteAt(x1, row, std::string_view(&kVertical, 1));
  }
  WriteAt(x2, y2, std::string_view(&kBottomRight, 1));
  WriteAt(x1, y2, std::string_view(&kBottomLeft, 1));
  for (int column = x1 + 1; column <= x2 - 1; ++column) {
    WriteAt(column, y1, std::string_view(&kHorizontal, 1));
    WriteAt(column, y2, std::string_view(&kHorizontal, 1));
  }
}

void ClearScreen() { platform::TheConsole().clearScreen(); }

void HideCursor() { platform::TheConsole().setCursorVisible(false); }

}  // namespace toolkit
