#include "reports/calendar_viewer.h"

#include <cstdint>
#include <string>

#include "toolkit/field_editor.h"
#include "platform/keyboard.h"
#include "shell/control_flow.h"
#include "shell/extended_key.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/records.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "toolkit/hint_line.h"
#include "toolkit/screen_writer.h"
#include "toolkit/timing.h"

namespace reports {

namespace {

using shell::HelpTopic;
using shell::screenContext;
using store::championship;
using toolkit::WriteAt;

int LastDay() { return 2 * championship.TeamCount - 2; }
// The left-hand matchday of the last page, which shows the last two matchdays.
int LastPage() { return LastDay() - 1; }

bool IsForward(uint8_t key) { return key == platform::keys::kUp || key == platform::keys::kRight; }
bool IsBackward(uint8_t key) { return key == platform::keys::kLeft || key == platform::keys::kDown; }
bool IsDigit(uint8_t key) { return key >= '0' && key <= '9'; }

void DrawQuestionScreen() {
  toolkit::Frame(2, 78, 1, 3, toolkit::FrameMode::Cleared);
  WriteAt(13, 2, "CALENARIO DELLE PARTITE DELLA SERIE " + championship.SerieLetter + " STAGIONE " +
                     championship.SeasonLabel);
  toolkit::Frame(67, 78, 21, 23, toolkit::FrameMode::Cleared);
  WriteAt(69, 22, "F1: HELP");
  toolkit::Frame(2, 15, 21, 23, toolkit::FrameMode::Cleared);
  WriteAt(4, 22, "ESC: MENU`");
}

// The matchday asked for, as the left-hand matchday of its page; 0 (or nothing) goes
// back to the menu, and a matchday outside the calendar is refused with the low tone.
int AskFirstShownDay() {
  int day = 0;
  while (day < 1 || day > LastDay()) {
    toolkit::Frame(6, 74, 5, 7, toolkit::FrameMode::Cleared);
    WriteAt(8, 6, "QUALE GIORNATA DI CAMPIONATO DESIDERI VISIONARE ? ");
    day = conversions::StrToInt(toolkit::FieldEditor(58, 6, toolkit::FieldMode::Number));
    if (day == 0) shell::ShowMainMenu();
    if (day == LastDay()) day = LastPage();
    if (day < 1 || day > LastDay()) {
      toolkit::ExplainRefusal("nessuna giornata oltre la " + conversions::IntToStr(LastDay()));
      toolkit::Tone(toolkit::ToneKind::Low);
    }
  }
  return day;
}

void DrawPageFrame() {
  toolkit::ClearScreen();
  shell::ActivateTopic(shell::HelpTopic::CalendarView);
  toolkit::Frame(2, 79, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::ColumnSeparator(13, 1);
  toolkit::ColumnSeparator(69, 1);
  WriteAt(71, 2, "F1:HELP");
  WriteAt(4, 2, "0: MENU`");
  WriteAt(15, 2, "CALENDARIO DELLE PARTITE DELLA SERIE " + championship.SerieLetter + " STAGIONE " +
                     championship.SeasonLabel);
}

// One half of the page: matchday day with its matches from column offset c.
void DrawMatchday(int day, int c) {
  store::Championship& ch = championship;
  WriteAt(8 + c, 6, "GIORNATA DI CAMPIONATO N." + conversions::IntToStr(day) + " ");
  for (int j = 1; j <= ch.MatchesPerDay; ++j) {
    const store::FixtureRecord& match = ch.DayFixtures[j] =
        store::ReadFixture(store::FixtureRecordNumber(day, j, ch.MatchesPerDay));
    if (match.MatchText.starts_with("DATI ")) {
      WriteAt(7 + c, 9, "DATI NON ANCORA DISPONIBILI");
      continue;
    }
    std::string line = conversions::IntToStr(j) + ") " + match.MatchText;
    if (match.Result != store::kNotPlayed) line += match.Result;
    WriteAt(9 + c - conversions::DigitCount(j), j + 8, line);
  }
}

void DrawPage(int firstShownDay) {
  WriteAt(1, 7, std::string(80, toolkit::kThinHorizontal));
  WriteAt(1, 19, std::string(80, toolkit::kThinHorizontal));
  toolkit::BlankRun(1, 6, 75);
  toolkit::BlankRun(1, 20, 75);
  DrawMatchday(firstShownDay, 0);
  DrawMatchday(firstShownDay + 1, 35);
  toolkit::Frame(2, 79, 22, 24, toolkit::FrameMode::Over);
  toolkit::ColumnSeparator(13, 22);
  toolkit::ColumnSeparator(69, 22);
  WriteAt(5, 23, std::string(1, toolkit::kLeftTriangle) + "==");
  WriteAt(74, 23, "==" + std::string(1, toolkit::kRightTriangle));
  WriteAt(26, 23, "PREMI LE FRECCE DIREZIONALI");
}

void ClearPage() {
  for (int row = 8; row <= 18; ++row) toolkit::BlankRun(3, row, 77);
}

// Reads keys until one that changes or redraws the page; ESC and digits leave the viewer.
void AwaitPageKey(int& firstShownDay) {
  for (;;) {
    shell::ReadKey();
    if (screenContext.Key == platform::keys::kExtended) shell::ReadExtendedKey();
    const uint8_t key = screenContext.Key;
    if (key == platform::keys::kEscape) {
      toolkit::ClearScreen();
      store::CloseFixturesFile();
      throw shell::ExitProgram{0};
    }
    if ((IsForward(key) && firstShownDay == LastPage()) || (IsBackward(key) && firstShownDay == 1)) {
      toolkit::Tone(toolkit::ToneKind::Low);
      continue;
    }
    if (IsForward(key)) {
      if (firstShownDay < LastPage() - 1) firstShownDay += 2;
      else if (firstShownDay == LastPage() - 1) firstShownDay += 1;
    }
    if (IsBackward(key)) {
      if (firstShownDay > 2) firstShownDay -= 2;
      else if (firstShownDay == 2) firstShownDay -= 1;
    }
    if (IsDigit(key)) {
      store::CloseFixturesFile();
      shell::HandKeyToMenu();
    }
    if (IsForward(key) || IsBackward(key) || key == platform::keys::kF1) return;
  }
}

}  // namespace

void CalendarViewer() {
  toolkit::ClearScreen();
  screenContext.Key = 0;
  shell::ActivateTopic(shell::HelpTopic::CalendarViewPrompt);
  DrawQuestionScreen();
  int firstShownDay = AskFirstShownDay();

  DrawPageFrame();
  store::OpenFixturesFile("CalendarViewer");
  DrawPage(firstShownDay);
  for (;;) {
    AwaitPageKey(firstShownDay);
    ClearPage();
    DrawPage(firstShownDay);
  }
}

}  // namespace reports
