#include "support/expected_screen.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace testing_support {

namespace {

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

}  // namespace

// A hidden cursor's cell is nowhere on the screen.
std::string CursorLine(const platform::Cursor& cursor) {
  if (!cursor.visible) return "cursor: hidden\n";
  return "cursor: column " + std::to_string(cursor.x) + ", row " + std::to_string(cursor.y) + ", underline\n";
}

std::string ScreenWithCursor(const platform::ScreenModel& screen) {
  const platform::TextScreen& text = screen.text;
  return platform::ScreenToUtf8(text) + CursorLine({text.cursorX(), text.cursorY(), text.cursorVisible()});
}

std::string ScreenWithCursor(const platform::Snapshot& shot) { return shot.text + CursorLine(shot.cursor); }

std::string RowsOf(const std::string& screenWithCursor) {
  return screenWithCursor.substr(0, screenWithCursor.rfind("cursor: "));
}

::testing::AssertionResult MatchesScreen(const std::string& name, const std::string& actual) {
  return MatchesScreenIn(std::string(TABELLON_SOURCE_DIR) + "/tests/screens", name, actual);
}

::testing::AssertionResult MatchesScreenIn(const std::string& folder, const std::string& name,
                                           const std::string& actual) {
  const std::string base = folder + "/" + name;
  const std::string expectedPath = base + ".txt";
  const std::string actualPath = base + ".actual.txt";
  const char* update = std::getenv("TABELLON_UPDATE_SCREENS");
  const bool updating = update && std::string(update) == "1";
  // A build machine that rewrote the references would pass whatever the program shows.
  const char* ci = std::getenv("CI");
  if (updating && ci && *ci) {
    return ::testing::AssertionFailure() << "TABELLON_UPDATE_SCREENS=1 rewrites the expected screens and is refused "
                                            "where CI is set (CI="
                                         << ci << "): nothing was written to " << expectedPath;
  }
  // Each reference rewritten is named, so that none goes into a commit unread.
  const auto written = [&](const char* how) {
    std::fprintf(stderr, "TABELLON_UPDATE_SCREENS: %s %s\n", how, expectedPath.c_str());
    return ::testing::AssertionSuccess() << how << " " << expectedPath;
  };

  std::ifstream in(expectedPath, std::ios::binary);
  if (!in) {
    if (updating) {
      std::ofstream(expectedPath, std::ios::binary) << actual;
      return written("wrote");
    }
    std::ofstream(actualPath, std::ios::binary) << actual;
    return ::testing::AssertionFailure() << "no expected screen " << expectedPath << "; the actual screen is in "
                                         << actualPath;
  }
  std::ostringstream expectedText;
  expectedText << in.rdbuf();
  if (expectedText.str() == actual) {
    std::error_code ignored;
    std::filesystem::remove(actualPath, ignored);
    return ::testing::AssertionSuccess();
  }
  if (updating) {
    in.close();
    std::ofstream(expectedPath, std::ios::binary) << actual;
    return written("rewrote");
  }
  std::ofstream(actualPath, std::ios::binary) << actual;
  auto expected = Lines(expectedText.str());
  auto got = Lines(actual);
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  failure << "screen differs from " << expectedPath << " (actual in " << actualPath << ")\n";
  for (std::size_t row = 0; row < std::max(expected.size(), got.size()); ++row) {
    const std::string e = row < expected.size() ? expected[row] : "";
    const std::string g = row < got.size() ? got[row] : "";
    if (e != g) failure << "row " << row + 1 << "\n  expected |" << e << "|\n  actual   |" << g << "|\n";
  }
  return failure;
}

}  // namespace testing_support
