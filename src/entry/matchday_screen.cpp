#include "entry/matchday_screen.h"

#include <cstdint>
#include <string>

#include "toolkit/confirm_question.h"
#include "toolkit/field_editor.h"
#include "entry/return_leg.h"
#include "entry/standings_update.h"
#include "platform/keyboard.h"
#include "shell/extended_key.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/records.h"
#include "store/season_rules.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "toolkit/hint_line.h"
#include "toolkit/screen_writer.h"
#include "toolkit/timing.h"

namespace entry {

namespace {

using shell::HelpTopic;
using shell::screenContext;
using store::championship;
using toolkit::FieldEditor;
using toolkit::FieldMode;
using toolkit::IsNo;
using toolkit::IsYes;
using conversions::IntToStr;
using toolkit::WriteAt;

const char* Title(int mode) {
  switch (mode) {
    case kResultsEntry: return "AGGIORNAMENTO RISULTATI DI SERIE ";
    case kResultsCorrection: return "CORREZIONE DEI RISULTATI DI SERIE ";
    default: return "INSERIMENTO DEL CALENARIO DI SERIE ";
  }
}

// The help topic of the mode's matchday question.
HelpTopic QuestionTopic(int mode) {
  switch (mode) {
    case kResultsEntry: return HelpTopic::UpdatePrompt;
    case kResultsCorrection: return HelpTopic::CorrectionPrompt;
    default: return HelpTopic::CalendarEntryPrompt;
  }
}

bool ReenteringOneMatch() { return IsNo(static_cast<uint8_t>(championship.LastAnswer)); }

int LastDay() { return 2 * championship.TeamCount - 2; }

// fidelity: a season whose return leg is drawn on its own (Serie A from 2021/22, Serie B
// from 2023/24) has it typed like the first leg; none is generated.
bool ReturnLegDrawn() { return store::RulesOfChampionshipInUse().returnLegDrawnIndependently; }

// The last matchday calendar entry takes: the first leg's, or every one when the
// return leg is drawn on its own.
int LastCalendarDay() { return ReturnLegDrawn() ? LastDay() : championship.TeamCount - 1; }

int RecordOf(int match) { return store::FixtureRecordNumber(championship.CurrentDay, match, championship.MatchesPerDay); }

// A refusal: the low tone, and a second for the message to be read.
void RefusalPause() {
  toolkit::Tone(toolkit::ToneKind::Low);
  toolkit::WaitHundredths(100);
}

// A key at a yes/no question that has no help: an extended key is swallowed
// with its second code, so that it never answers (Del's second code is "S").
uint8_t ReadAnswerKey(shell::Question question) {
  const uint8_t key = shell::ReadKey(question);
  if (key == platform::keys::kExtended) shell::ReadKey();
  return key;
}

void StartScreen(int mode) {
  store::Championship& c = championship;
  toolkit::ClearScreen();
  screenContext.Key = 0;
  c.LastAnswer = 0;
  for (int k = 1; k <= c.TeamCount; ++k) c.DayTeams[k].clear();
  shell::ActivateTopic(QuestionTopic(mode));
}

// Calendar entry: the first first-leg matchday not entered yet is offered.
void ChooseCalendarDay() {
  store::Championship& c = championship;
  const int lastDay = LastCalendarDay();
  int day = 1;
  while (day <= lastDay && store::IsDayEntered(day)) ++day;
  if (day > lastDay) {
    WriteAt(3, 5, "IL CALENDARIO DI SERIE " + c.SerieLetter + " RISULTA GIA` COMPLETAMENTE INSERITO");
    RefusalPause();
    EndTopic(HelpTopic::CalendarEntryPrompt);
    shell::ShowMainMenu();
  }
  c.CurrentDay = day;
  toolkit::Frame(6, 74, 5, 7, toolkit::FrameMode::Cleared);
  if (day > 1) {
    WriteAt(15, 6, "IL CALENDARIO E` INSERITO FINO ALLA GIORNATA N. " + IntToStr(day - 1));
    WriteAt(8, 9, "VUOI INSERIRE LA GIORNATA SUCCESSIVA (S/N) ? ");
  } else {
    WriteAt(15, 6, "NON E` STATA INSERITA ALCUNA GIORNATA DI CALENDARIO");
    WriteAt(8, 9, "VUOI INSERIRE LA PRIMA GIORNATA (S/N) ? ");
  }
  for (;;) {
    const uint8_t key = shell::ReadKey();
    if (key == platform::keys::kExtended) {
      shell::ReadExtendedKey();
      continue;
    }
    if (key == platform::keys::kEscape || IsNo(key)) shell::ShowMainMenu();
    if (IsYes(key)) return;
  }
}

// True when some match of CurrentDay has a score stored (digit, "-", digit).
bool ResultsStored() {
  store::Championship& c = championship;
  bool stored = false;
  store::OpenFixturesFile("MatchdayScreen");
  for (int m = 1; m <= c.MatchesPerDay; ++m) {
    const std::string result = store::ReadFixture(RecordOf(m)).Result;
    stored |= result.size() == 3 && result[0] >= '0' && result[0] <= '9' && result[1] == '-' && result[2] >= '0' &&
              result[2] <= '9';
  }
  store::CloseFixturesFile();
  return stored;
}

// True when some match of matchday day has a score stored, read through the fixtures file still open.
bool ScoreStoredThrough(int day) {
  store::Championship& c = championship;
  for (int m = 1; m <= c.MatchesPerDay; ++m) {
    const std::string result = store::ReadFixture(store::FixtureRecordNumber(day, m, c.MatchesPerDay)).Result;
    if (result.size() == 3 && result[0] >= '0' && result[0] <= '9' && result[1] == '-' && result[2] >= '0' &&
        result[2] <= '9') {
      return true;
    }
  }
  return false;
}

// Results entry and correction: a matchday is updated while it holds no score and
// corrected while it holds one.
// fidelity: the matchday's own results decide, not MaxPlayed. MaxPlayed counts matches
// played, not matchdays: after results entered out of turn (matchdays 1 to 5, then 7),
// or after a matchday of postponed matches only, an update was taken again for a matchday
// whose results were in and counted them twice in the standings, and a correction of it was
// refused; while a matchday without results (6) was refused for an update. In the usual
// order (each matchday after the one before) both rules take the same matchdays.
void ChooseResultsDay(int mode) {
  store::Championship& c = championship;
  const int column = 46 - mode;
  c.CurrentDay = 0;
  bool refused = false;
  do {
    refused = false;
    toolkit::Frame(6, 74, 5, 7, toolkit::FrameMode::Cleared);
    WriteAt(8, 6, mode == kResultsEntry ? "QUALE GIORNATA DESIDERI AGGIORNARE ? " : "QUALE GIORNATA DESIDERI CORREGERE ? ");
    c.CurrentDay = conversions::StrToInt(FieldEditor(column, 6, FieldMode::Number));
    if (c.CurrentDay == 0) shell::ShowMainMenu();
    const bool inRange = c.CurrentDay >= 1 && c.CurrentDay <= LastDay();
    const bool stored = inRange && ResultsStored();
    if (mode == kResultsEntry) refused = stored;
    else refused = inRange && !stored;
    if (refused) {
      const std::string day = "giornata " + IntToStr(c.CurrentDay);
      toolkit::ExplainRefusal(mode == kResultsEntry ? day + " gia` inserita: per cambiarla usa la voce 6"
                                                    : day + " senza risultati: per inserirli usa la voce 3");
      WriteAt(6, 9, mode == kResultsEntry ? "I RISULTATI DI QUESTA GIORNATA SONO STATI GIA` INSERITI"
                                          : "LE GARE DI QUESTA GIORNATA NON SONO STATE ANCORA GIOCATE");
      RefusalPause();
      toolkit::BlankRun(column, 6, 9);
      toolkit::BlankRun(6, 9, 60);
    } else if (c.CurrentDay > LastDay()) {
      toolkit::ExplainRefusal("nessuna giornata oltre la " + IntToStr(LastDay()));
      toolkit::Tone(toolkit::ToneKind::Low);
      toolkit::BlankRun(column, 6, 10);
    }
  } while (refused || c.CurrentDay < 1 || c.CurrentDay > LastDay());
}

void DrawEntryBox(int mode) {
  if (mode == kCalendarEntry) {
    toolkit::Frame(2, 47, 4, 6, toolkit::FrameMode::Cleared);
  } else {
    toolkit::Frame(2, 55, 4, 6, toolkit::FrameMode::Cleared);
    toolkit::ColumnSeparator(46, 4);
  }
  toolkit::ColumnSeparator(18, 4);
  WriteAt(4, 5, "PARTITA N. " + IntToStr(championship.CurrentMatch));
  WriteAt(20, 5, std::string(1, toolkit::kRightTriangle));
}

// Results modes: the match text (typed only when the calendar of the day was
// never entered) and then the score.
void TakeResult(bool dayEntered) {
  store::FixtureRecord& fixture = championship.DayFixtures[championship.CurrentMatch];
  if (!dayEntered) {
    ActivateTopic(HelpTopic::MatchField);
    fixture.MatchText = conversions::LeftStr(FieldEditor(21, 5, FieldMode::Match), store::kMatchTextCapacity);
  } else {
    WriteAt(21, 5, fixture.MatchText);
  }
  EndTopic(HelpTopic::MatchField);
  WriteAt(48, 5, std::string(1, toolkit::kRightTriangle));
  ActivateTopic(HelpTopic::ScoreField);
  fixture.Result = conversions::LeftStr(FieldEditor(49, 5, FieldMode::Score), store::kResultCapacity);
  EndTopic(HelpTopic::ScoreField);
}

// One match of the cycle: read (results modes), typed unless only shown, listed.
void TakeMatch(int mode, bool dayEntered, bool onlyShown) {
  store::Championship& c = championship;
  const int m = c.CurrentMatch;
  store::FixtureRecord& fixture = c.DayFixtures[m];
  if (mode != kCalendarEntry) fixture = store::ReadFixture(RecordOf(m));
  if (!onlyShown) {
    DrawEntryBox(mode);
    if (mode == kCalendarEntry) {
      ActivateTopic(HelpTopic::MatchField);
      fixture.MatchText = conversions::LeftStr(FieldEditor(21, 5, FieldMode::Match), store::kMatchTextCapacity);
      fixture.Result = store::kNotPlayed;
    } else {
      TakeResult(dayEntered);
    }
  }
  EndTopic(HelpTopic::ScoreField);
  EndTopic(HelpTopic::MatchField);
  fixture.MatchText.resize(store::kMatchTextCapacity, ' ');
  std::string row = IntToStr(m) + ") " + fixture.MatchText;
  if (mode != kCalendarEntry) row += fixture.Result;
  WriteAt(4 - conversions::DigitCount(m), m + 9, row);
}

// "N" at the confirmation: which match to type again.
int ChooseMatch() {
  const int perDay = championship.MatchesPerDay;
  int match = 0;
  while (match < 1 || match > perDay) {
    toolkit::Frame(28, perDay + 62, 22, 24, toolkit::FrameMode::Over);
    screenContext.MatchChoicePrompt = true;
    WriteAt(30, 23, "QUALE PARTITA VUOI CORREGERE (1-" + IntToStr(perDay) + ") ? ");
    match = conversions::StrToInt(FieldEditor(perDay + 58, 23, FieldMode::Number));
    screenContext.MatchChoicePrompt = false;
  }
  for (int row = 22; row <= 24; ++row) toolkit::BlankRun(2, row, 74);
  return match;
}

// Returns 0 to store the matchday, or the number of the match to type again.
// ESC leaves without storing anything of the matchday.
int Confirm() {
  for (int row = 4; row <= 6; ++row) toolkit::BlankRun(1, row, 55);
  toolkit::AskToConfirm(23);
  for (;;) {
    const uint8_t key = ReadAnswerKey(shell::Question::Confirmation);
    championship.LastAnswer = static_cast<char>(key);
    if (key == platform::keys::kEscape) {
      screenContext.NextDayChain = false;
      store::CloseFixturesFile();
      shell::ShowMainMenu();
    }
    if (IsYes(key)) return 0;
    if (IsNo(key)) return ChooseMatch();
  }
}

// The entry cycle: every match of CurrentDay, the confirmation, and the matchday
// written to the open fixtures file; what follows the storing closes it, which
// commits it to disk.
void EnterMatchday(int mode) {
  store::Championship& c = championship;
  toolkit::ClearScreen();
  MatchdayHeader(mode, kEntryLayout);
  EndTopic(HelpTopic::UpdatePrompt);
  EndTopic(HelpTopic::CorrectionPrompt);
  EndTopic(HelpTopic::CalendarEntryPrompt);
  toolkit::Tone(toolkit::ToneKind::High);

  const bool dayEntered = store::IsDayEntered(c.CurrentDay);
  store::OpenFixturesFile("MatchdayScreen");
  WriteAt(4, 7, "GIORNATA N." + IntToStr(c.CurrentDay));

  // A correction first only shows the stored matchday.
  bool onlyShown = mode == kResultsCorrection;
  int first = 1;
  for (;;) {
    for (c.CurrentMatch = first; c.CurrentMatch <= c.MatchesPerDay; ++c.CurrentMatch) {
      TakeMatch(mode, dayEntered, onlyShown);
      if (ReenteringOneMatch()) break;
    }
    first = Confirm();
    if (first == 0) break;
    onlyShown = false;
  }

  // The matchday stays open: it reaches the disk with its return leg, or with the
  // standings it gives, as one change.
  for (int m = 1; m <= c.MatchesPerDay; ++m) store::WriteFixture(RecordOf(m), c.DayFixtures[m]);
}

// Calendar entry, after storing: the return leg, then perhaps the next matchday.
// Returns only when the user goes on with the next matchday.
void AfterCalendarStored() {
  store::Championship& c = championship;
  // fidelity: a return-leg matchday that holds a score (typed with its pairings in
  // results entry) is never generated over: its results would become "PNG" while the
  // standings still counted them. Results entry guards it the same way.
  if (!ReturnLegDrawn() && !ScoreStoredThrough(c.CurrentDay + c.TeamCount - 1)) GenerateReturnLeg();
  store::CloseFixturesFile();
  if (c.CurrentDay < LastCalendarDay()) {
    for (int row = 22; row <= 24; ++row) toolkit::BlankRun(2, row, 20);
    WriteAt(2, 23, "VUOI INSERIRE LE GARE DELLA GIORNATA SUCCESSIVA ? (S/N)");
    for (;;) {
      const uint8_t key = ReadAnswerKey(shell::Question::NextMatchday);
      if (IsYes(key)) {
        ++c.CurrentDay;
        screenContext.NextDayChain = true;
        return;
      }
      if (IsNo(key)) break;
    }
  }
  screenContext.NextDayChain = false;
  shell::ShowMainMenu();
}

[[noreturn]] void AfterResultsStored() {
  store::Championship& c = championship;
  ApplyMatchday();
  // A first-leg matchday typed here for the first time also gets its return leg,
  // stored with its results and the standings as one change.
  if (!ReturnLegDrawn() && c.CurrentDay < c.TeamCount && !store::IsDayEntered(c.CurrentDay + c.TeamCount - 1)) {
    GenerateReturnLeg();
  }
  store::SaveStandings();
  store::LoadStandings();
  shell::ShowMainMenu();
}

[[noreturn]] void AfterCorrectionStored() {
  WriteAt(28, 23, "ATTENDERE, STO CORREGGENDO ANCHE LA CLASSIFICA");
  RebuildStandings();
  store::SaveStandings();
  store::LoadStandings();
  shell::ShowMainMenu();
}

}  // namespace

void MatchdayHeader(int mode, int layout) {
  const store::Championship& c = championship;
  toolkit::Frame(2, 78, 1, 3, toolkit::FrameMode::Cleared);
  WriteAt(layout == kQuestionLayout ? 14 : 16, 2, Title(mode) + c.SerieLetter + " STAGIONE " + c.SeasonLabel);
  if (layout == kQuestionLayout) {
    toolkit::Frame(67, 78, 21, 23, toolkit::FrameMode::Cleared);
    WriteAt(69, 22, "F1: HELP");
    toolkit::Frame(2, 15, 21, 23, toolkit::FrameMode::Cleared);
    WriteAt(4, 22, "ESC: MENU`");
  } else {
    toolkit::ColumnSeparator(13, 1);
    toolkit::ColumnSeparator(68, 1);
    WriteAt(70, 2, "F1:HELP");
    WriteAt(4, 2, "ESC:MENU`");
  }
}

void MatchdayScreen(int mode) {
  // The next-matchday chain of the calendar entry starts the screen again, here
  // as a loop, so that a long chain never nests calls.
  for (;;) {
    StartScreen(mode);
    if (!screenContext.NextDayChain) {
      MatchdayHeader(mode, kQuestionLayout);
      if (mode == kCalendarEntry) ChooseCalendarDay();
      else ChooseResultsDay(mode);
    }
    EnterMatchday(mode);
    if (mode == kResultsEntry) AfterResultsStored();
    if (mode == kResultsCorrection) AfterCorrectionStored();
    AfterCalendarStored();
  }
}

}  // namespace entry
