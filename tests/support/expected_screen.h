#pragma once
// Compares a whole 80 x 25 screen and its cursor with the expected screen
// tests/screens/NAME.txt: 25 rows, then the cursor line "cursor: column X, row Y,
// underline" or "cursor: hidden".
// A missing expected screen fails; on a mismatch the actual screen is written
// beside it as NAME.actual.txt for a person to look at. With the setting
// TABELLON_UPDATE_SCREENS=1 a missing or different expected screen is written
// instead and named on the standard error (read it through before committing it);
// where the setting CI is set as well, every comparison fails instead: a build
// machine never rewrites the references it checks.

#include <gtest/gtest.h>

#include <string>

#include "platform/headless/headless_display.h"
#include "platform/screen_model.h"

namespace testing_support {

std::string CursorLine(const platform::Cursor& cursor);
// The 25 rows of the text screen, then its cursor line, as an expected screen reads.
std::string ScreenWithCursor(const platform::ScreenModel& screen);
std::string ScreenWithCursor(const platform::Snapshot& shot);
// The 25 rows of a screen with its cursor line (as the --dump files hold them).
std::string RowsOf(const std::string& screenWithCursor);

::testing::AssertionResult MatchesScreen(const std::string& name, const std::string& actual);
// The same against FOLDER/NAME.txt.
::testing::AssertionResult MatchesScreenIn(const std::string& folder, const std::string& name,
                                           const std::string& actual);

}  // namespace testing_support

#define EXPECT_SCREEN(name, actual) EXPECT_TRUE(::testing_support::MatchesScreen(name, actual))
