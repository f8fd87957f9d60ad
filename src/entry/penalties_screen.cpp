#include "entry/penalties_screen.h"

#include <string>

#include "toolkit/confirm_question.h"
#include "toolkit/field_editor.h"
#include "platform/keyboard.h"
#include "shell/extended_key.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "toolkit/screen_writer.h"

namespace entry {

namespace {

using shell::HelpTopic;
using shell::screenContext;
using store::championship;
using toolkit::FieldEditor;
using toolkit::FieldMode;
using toolkit::WriteAt;

bool IsCorrecting() { return toolkit::IsNo(static_cast<uint8_t>(championship.LastAnswer)); }

// The row of the confirmation and which-club questions, below the lower rule.
int QuestionRow() { return championship.MatchesPerDay + 14; }

void DrawLayout() {
  store::Championship& c = championship;
  toolkit::Frame(2, 79, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::Frame(13, 69, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::ColumnSeparator(13, 1);
  toolkit::ColumnSeparator(69, 1);
  WriteAt(18, 2, "PENALIZZAZIONE SQUADRE DI SERIE " + c.SerieLetter + " STAGIONE " + c.SeasonLabel);
  WriteAt(71, 2, "F1:HELP");
  WriteAt(4, 2, "ESC:MENU`");
  const std::string rule(80, toolkit::kThinHorizontal);
  WriteAt(1, 7, rule);
  WriteAt(1, c.MatchesPerDay + 12, rule);
  WriteAt(7, 9, "SQUADRE           PENALITA`");
  WriteAt(48, 9, "SQUADRE           PENALITA`");
}

// Clubs 1..MatchesPerDay in the left half, the others in the right half, from row 11.
void ListClub(int club) {
  store::Championship& c = championship;
  const bool left = club <= c.MatchesPerDay;
  const int row = left ? club + 10 : club - c.MatchesPerDay + 10;
  const store::StandingRecord& team = c.Teams[club];
  WriteAt((left ? 8 : 50) - conversions::DigitCount(club), row, conversions::IntToStr(club) + ") " + team.Name);
  const int p = team.Penalty;
  // Appended piece by piece: GCC 12 at -O3 misreads a literal put before a temporary string as an overlapping copy.
  std::string figure = " ";
  figure += conversions::IntToStr(p);
  figure += p == 1 ? " PUNTO " : " PUNTI ";
  WriteAt((left ? 25 : 66) - conversions::DigitCount(p), row, figure);
}

void AskPenalty(int club) {
  store::StandingRecord& team = championship.Teams[club];
  toolkit::Frame(2, 51, 4, 6, toolkit::FrameMode::Over);
  toolkit::ColumnSeparator(16, 4);
  toolkit::ColumnSeparator(32, 4);
  toolkit::ColumnSeparator(44, 4);
  WriteAt(18, 5, std::string(1, toolkit::kRightTriangle));
  WriteAt(4, 5, "SQUADRA N." + conversions::IntToStr(club));
  WriteAt(34, 5, "PENALITA`");
  WriteAt(19, 5, team.Name);
  WriteAt(46, 5, std::string(1, toolkit::kRightTriangle));
  const int oldPenalty = team.Penalty;
  const int newPenalty = conversions::StrToInt(FieldEditor(47, 5, FieldMode::Number));
  team.Penalty = static_cast<int16_t>(newPenalty);
  if (newPenalty == 0) WriteAt(47, 5, conversions::IntToStr(newPenalty));
  // Points are kept net of the penalty: only the difference moves them.
  team.Points = static_cast<int16_t>(team.Points + oldPenalty - newPenalty);
  screenContext.PenaltiesChanged = true;
}

// Clubs from `first` on; while one club is being changed, that one only.
void ListClubs(int first) {
  store::Championship& c = championship;
  for (c.CurrentTeam = first;; ++c.CurrentTeam) {
    if (IsCorrecting()) AskPenalty(c.CurrentTeam);
    ListClub(c.CurrentTeam);
    if (IsCorrecting() || c.CurrentTeam >= c.TeamCount) break;
  }
}

// Every way out saves the standings, in the new order of points, when a penalty was typed.
[[noreturn]] void LeaveScreen() {
  if (screenContext.PenaltiesChanged) {
    store::SaveStandings();
    store::LoadStandings();
  }
  EndTopic(HelpTopic::Penalties);
  shell::ShowMainMenu();
}

void AskConfirmation() {
  for (int row = 4; row <= 6; ++row) toolkit::BlankRun(1, row, 52);
  toolkit::AskToConfirm(QuestionRow());
}

// The club to penalise; 0 or an empty answer leaves the screen.
int AskClub() {
  store::Championship& c = championship;
  for (;;) {
    toolkit::Frame(28, 77, QuestionRow() - 1, QuestionRow() + 1, toolkit::FrameMode::Over);
    WriteAt(30, QuestionRow(), "QUALE SQUADRA BISOGNA PENALIZZARE (1-" + conversions::IntToStr(c.TeamCount) + ") ? ");
    const int club = conversions::StrToInt(FieldEditor(73, QuestionRow(), FieldMode::Number));
    if (club == 0) LeaveScreen();
    if (club >= 1 && club <= c.TeamCount) return club;
  }
}

// Returns the club chosen after "N"; every other answer leaves the screen.
int ConfirmOrChooseClub() {
  AskConfirmation();
  for (;;) {
    const unsigned char key = shell::ReadKey();
    championship.LastAnswer = static_cast<char>(key);
    if (key == platform::keys::kExtended) shell::ReadExtendedKey();
    else if (key == platform::keys::kEscape || toolkit::IsYes(key)) LeaveScreen();
    else if (toolkit::IsNo(key)) {
      const int club = AskClub();
      for (int row = QuestionRow() - 1; row <= QuestionRow() + 1; ++row) toolkit::BlankRun(2, row, 77);
      return club;
    }
  }
}

}  // namespace

void PenaltiesScreen() {
  championship.LastAnswer = 0;
  screenContext.PenaltiesChanged = false;
  shell::ActivateTopic(shell::HelpTopic::Penalties);
  toolkit::ClearScreen();
  DrawLayout();
  for (int first = 1;; first = ConfirmOrChooseClub()) ListClubs(first);
}

}  // namespace entry
