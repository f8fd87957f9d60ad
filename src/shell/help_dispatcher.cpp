// Which topic the help window shows, and how the screen under the window is
// put back once it closes: the window is not saved, it is blanked and what it
// covered is drawn again from the program's state.
#include <string>

#include "reports/standings_screen.h"
#include "reports/statistics_screen.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/records.h"
#include "conversions/conversions.h"
#include "toolkit/confirm_question.h"
#include "toolkit/screen_writer.h"

namespace shell {

namespace {

using store::championship;
using conversions::DigitCount;
using conversions::IntToStr;
using toolkit::WriteAt;

// Removes the text window: columns 21 to 58 of rows 10 to 20.
void BlankWindow() {
  for (int row = 10; row <= 20; ++row) toolkit::BlankRun(21, row, 37);
}

bool ReenteringOneEntry() { return toolkit::IsNo(static_cast<uint8_t>(championship.LastAnswer)); }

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
  // fidelity: the list's lower rule falls under the window for 16 clubs or fewer.
  const int lowerRule = half + 12;
  if (lowerRule <= 20) WriteAt(21, lowerRule, std::string(38, toolkit::kThinHorizontal));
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
  for (int row = 10; row <= 20; ++row) {
    const std::string line = MenuLineText(row);
    if (!line.empty()) WriteAt(21, row, line.substr(21 - kMenuLineColumn, 38));
  }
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
  toolkit::Frame(31, 39, 8, 10, toolkit::FrameMode::Over);
  for (int r = 11; r <= 24; ++r) {
    if (r == 11 || r == 13 || r == 14 || r == 16 || r == 17 || r == 19 || r == 20) WriteAt(21, r, rule);
    if (r == 15 || r == 18 || r == 21 || r == 24) toolkit::Frame(31, 39, r - 4, r - 2, toolkit::FrameMode::Over);
  }
}

}  // namespace

void HelpDispatcher() {
  const int teamCount = championship.TeamCount;
  const HelpTopic topic = screenContext.Topic;
  switch (topic) {
    case HelpTopic::None: return;
    // The graph and the calendar page redraw themselves after the window.
    case HelpTopic::Graphs:
    case HelpTopic::CalendarView: ShowHelpTopic(HelpTopicKey(topic)); return;
    // Questions with nothing of their screen under the window: blanking it is enough.
    case HelpTopic::CalendarViewPrompt:
    case HelpTopic::NewSeasonPrompt:
    case HelpTopic::GraphsPrompt:
    case HelpTopic::UpdatePrompt:
    case HelpTopic::CorrectionPrompt:
    case HelpTopic::CalendarEntryPrompt:
      ShowHelpTopic(HelpTopicKey(topic));
      BlankWindow();
      return;
    default: break;
  }
  ShowHelpTopic(HelpTopicKey(topic));
  BlankWindow();
  switch (topic) {
    case HelpTopic::Menu: RepaintUnderHelp(12, RepaintKind::MainMenu); break;
    case HelpTopic::Penalties: RepaintUnderHelp(teamCount + 1, RepaintKind::PenaltiesList); break;
    case HelpTopic::Standings: RepaintUnderHelp(teamCount + 1, RepaintKind::StandingsTable); break;
    case HelpTopic::Statistics:
      RepaintUnderHelp(12, RepaintKind::Statistics);
      reports::StatisticsScreen();
      break;
    case HelpTopic::ScoreField:
    case HelpTopic::MatchField: RepaintUnderHelp(MatchesListed(), RepaintKind::MatchList); break;
    case HelpTopic::NewTeamsEntry: RepaintUnderHelp(NamesListed(), RepaintKind::NewTeamNames); break;
    default: break;
  }
}

const char* HelpTopicKey(HelpTopic topic) {
  switch (topic) {
    case HelpTopic::None: return "";
    case HelpTopic::Menu: return "menu";
    case HelpTopic::Standings: return "classifica";
    case HelpTopic::Statistics: return "statistiche";
    case HelpTopic::CalendarViewPrompt: return "calendom";
    case HelpTopic::CalendarView: return "calendario";
    case HelpTopic::GraphsPrompt: return "grafdom";
    case HelpTopic::Graphs: return "grafici";
    case HelpTopic::UpdatePrompt: return "aggiordom";
    case HelpTopic::CorrectionPrompt: return "correzdom";
    case HelpTopic::CalendarEntryPrompt: return "insertdom";
    case HelpTopic::MatchField: return "partita";
    case HelpTopic::ScoreField: return "punteggio";
    case HelpTopic::Penalties: return "penalizza";
    case HelpTopic::NewSeasonPrompt: return "newyeardom";
    case HelpTopic::NewTeamsEntry: return "newyear";
  }
  return "";
}

void RepaintUnderHelp(int count, RepaintKind kind) {
  switch (kind) {
    case RepaintKind::GraphsClubChoice: RepaintClubChoice(count); break;
    case RepaintKind::MatchList: RepaintMatchList(count); break;
    case RepaintKind::NewTeamNames: RepaintNewTeamNames(count); break;
    case RepaintKind::PenaltiesList: RepaintPenaltiesList(count); break;
    case RepaintKind::StandingsTable: RepaintStandingsTable(); break;
    case RepaintKind::MainMenu: RepaintMainMenu(); break;
    case RepaintKind::Statistics: RepaintStatistics(); break;
  }
}

}  // namespace shell
