// Which topic the help window shows, and how the screen under the window is
// put back once it closes: the window is not saved, it is blanked and what it
// covered is drawn again from the program's state.
#include <string>

#include "reports/standings_screen.h"
#include "reports/statistics_screen.h"
#include "shell/help.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/records.h"
#include "conversions/conversions.h"
#include "toolkit/screen_writer.h"

namespace shell {

namespace {

using store::championship;
using conversions::DigitCount;
using conversions::IntToStr;
using toolkit::WriteAt;

// The screens under the window, as RepaintUnderHelp numbers them.
enum RepaintKind {
  kGraphsClubChoice = 0,
  kMatchList = 1,
  kNewTeamNames = 2,
  kPenaltiesList = 3,
  kStandingsTable = 4,
  kMainMenu = 5,
  kStatistics = 6,
};

// Removes the text window: columns 21 to 58 of rows 10 to 20.
void BlankWindow() {
  for (int row = 10; row <= 20; ++row) toolkit::BlankRun(21, row, 37);
}

bool ReenteringOneEntry() { return championship.LastAnswer == 'N' || championship.LastAnswer == 'n'; }

// While a single entry is typed again the whole list is on screen; otherwise
// the entries before the one in hand.
int MatchesListed() { return ReenteringOneEntry() ? championship.MatchesPerDay + 1 : championship.CurrentMatch; }
int NamesListed() { return ReenteringOneEntry() ? championship.TeamCount + 1 : championship.CurrentTeam; }

// "j) " with the ")" in column lastColumn of the number.
void WriteNumbered(int lastColumn, int row, int j, const std::string& text) {
  WriteAt(lastColumn + 1 - DigitCount(j), row, IntToStr(j) + ") " + text);
}

void RepaintClubChoice(int count) {
  for (int j = 1; j < count; ++j) WriteAt(2, 2 * j + 3, "INSERISCI LA SQUADRA N." + IntToStr(j));
}

void RepaintMatchList(int count) {
  for (int j = 1; j < count; ++j) {
    const store::FixtureRecord& match = championship.DayFixtures[j];
    std::string text = match.MatchText;
    if (match.Result != store::kNotPlayed) text += match.Result;
    WriteNumbered(3, j + 9, j, text);
  }
}

void RepaintNewTeamNames(int count) {
  for (int j = 1; j < count; ++j) {
    WriteNumbered(j % 2 == 1 ? 7 : 51, 9 + (j + 1) / 2, j, championship.NewTeamNames[j]);
  }
}

void RepaintPenaltiesList(int count) {
  const int half = championship.MatchesPerDay;
  for (int j = 1; j < count; ++j) {
    const store::StandingRecord& club = championship.Teams[j];
    const bool left = j <= half;
    const int row = left ? j + 10 : j + 10 - half;
    WriteNumbered(left ? 7 : 49, row, j, club.Name);
    const int p = club.Penalty;
    // Built by appending: GCC 12 warns wrongly (-Wrestrict) on " " + a temporary string.
    std::string penalty(1, ' ');
    penalty += IntToStr(p);
    penalty += p == 1 ? " PUNTO " : " PUNTI ";
    WriteAt((left ? 25 : 66) - DigitCount(p), row, penalty);
  }
}

// The rules and the figures Played .. AwayWon of the clubs whose rows the window covered.
void RepaintStandingsTable() {
  const int offset = reports::StandingsTableOffset();
  for (int row = 10; row <= 20; ++row) {
    for (int column : {21, 26, 40, 54}) WriteAt(column, row, "\xB3");
    const int k = row - offset - 2;
    if (k >= 1 && k <= championship.TeamCount) reports::WriteStandingsFigures(row, championship.Teams[k], 1, 8);
  }
}

// The tails, from column 21, of the menu lines under the window.
void RepaintMainMenu() {
  if (championship.TeamNames[1].starts_with("SQUADRA ")) WriteAt(22, 10, "VOCE 9 DEL MENU`");
  const std::string dots(38, '.');
  WriteAt(21, 13, dots);
  WriteAt(21, 15, dots);
  WriteAt(21, 16, "IONATO" + std::string(32, '.'));
  WriteAt(21, 17, "LTATI" + std::string(33, '.'));
  WriteAt(21, 18, "LTATI" + std::string(33, '.'));
  WriteAt(21, 19, "NDARIO" + std::string(32, '.'));
  WriteAt(21, 20, "ISULTATI" + std::string(30, '.'));
}

// The band rules, the label pieces and the left value boxes under the window;
// the figures are written again by the statistics screen itself.
void RepaintStatistics() {
  const std::string rule(38, '\xCD');
  WriteAt(21, 10, rule);
  WriteAt(21, 12, "TI");
  WriteAt(41, 12, "MEDIA GOAL A GIORN");
  WriteAt(41, 15, "PERCENT. DI VITTOR");
  WriteAt(21, 18, "SA");
  WriteAt(41, 18, "PERCENT. DI VITTOR");
  toolkit::Frame(31, 39, 8, 10, 1);
  for (int r = 11; r <= 24; ++r) {
    if (r == 11 || r == 13 || r == 14 || r == 16 || r == 17 || r == 19 || r == 20) WriteAt(21, r, rule);
    if (r == 15 || r == 18 || r == 21 || r == 24) toolkit::Frame(31, 39, r - 4, r - 2, 1);
  }
}

}  // namespace

void HelpDispatcher() {
  ScreenContext& s = screenContext;
  const int teamCount = championship.TeamCount;
  // The graph and the calendar page redraw themselves after the window.
  if (s.GraphsActive) ShowHelpTopic("grafici");
  if (s.CalendarViewActive) ShowHelpTopic("calendario");

  struct Question {
    bool ScreenContext::*flag;
    const char* topic;
  };
  // Questions with nothing of their screen under the window: blanking it is enough.
  static constexpr Question kQuestions[] = {
      {&ScreenContext::CalendarViewPrompt, "calendom"},   {&ScreenContext::NewSeasonPrompt, "newyeardom"},
      {&ScreenContext::GraphsPrompt, "grafdom"},          {&ScreenContext::UpdatePrompt, "aggiordom"},
      {&ScreenContext::CorrectionPrompt, "correzdom"},    {&ScreenContext::CalendarEntryPrompt, "insertdom"},
  };
  for (const Question& q : kQuestions) {
    if (!(s.*q.flag)) continue;
    ShowHelpTopic(q.topic);
    BlankWindow();
  }

  if (s.MenuActive) {
    ShowHelpTopic("menu");
    BlankWindow();
    RepaintUnderHelp(12, kMainMenu);
  }
  if (s.PenaltiesActive) {
    ShowHelpTopic("penalizza");
    BlankWindow();
    RepaintUnderHelp(teamCount + 1, kPenaltiesList);
  }
  if (s.StandingsActive) {
    ShowHelpTopic("classifica");
    BlankWindow();
    RepaintUnderHelp(teamCount + 1, kStandingsTable);
  }
  if (s.StatisticsActive) {
    ShowHelpTopic("statistiche");
    BlankWindow();
    RepaintUnderHelp(12, kStatistics);
    reports::StatisticsScreen();
  }
  if (s.ScoreField) {
    ShowHelpTopic("punteggio");
    BlankWindow();
    RepaintUnderHelp(MatchesListed(), kMatchList);
  }
  if (s.MatchField) {
    ShowHelpTopic("partita");
    BlankWindow();
    RepaintUnderHelp(MatchesListed(), kMatchList);
  }
  if (s.NewTeamsEntry) {
    ShowHelpTopic("newyear");
    BlankWindow();
    RepaintUnderHelp(NamesListed(), kNewTeamNames);
  }
}

void RepaintUnderHelp(int count, int kind) {
  switch (kind) {
    case kGraphsClubChoice: RepaintClubChoice(count); break;
    case kMatchList: RepaintMatchList(count); break;
    case kNewTeamNames: RepaintNewTeamNames(count); break;
    case kPenaltiesList: RepaintPenaltiesList(count); break;
    case kStandingsTable: RepaintStandingsTable(); break;
    case kMainMenu: RepaintMainMenu(); break;
    case kStatistics: RepaintStatistics(); break;
    default: break;
  }
}

}  // namespace shell
