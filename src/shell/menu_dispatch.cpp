#include "shell/menu_dispatch.h"

#include "entry/matchday_screen.h"
#include "entry/new_championship_screen.h"
#include "entry/penalties_screen.h"
#include "reports/calendar_viewer.h"
#include "reports/graphs_screen.h"
#include "reports/standings_screen.h"
#include "reports/statistics_screen.h"
#include "shell/screen_context.h"

namespace shell {

namespace {

void ResultsEntry() { entry::MatchdayScreen(entry::kResultsEntry); }
void CalendarEntry() { entry::MatchdayScreen(entry::kCalendarEntry); }
void ResultsCorrection() { entry::MatchdayScreen(entry::kResultsCorrection); }

using Screen = void (*)();
constexpr Screen kMenuEntries[10] = {
    nullptr,                         // 0: the menu itself
    &reports::StandingsScreen,       // 1 CLASSIFICA
    &reports::CalendarViewer,        // 2 GIORNATE DI CAMPIONATO
    &ResultsEntry,                   // 3 INSERIMENTO RISULTATI
    &reports::GraphsScreen,          // 4 GRAFICI DEI RISULTATI
    &CalendarEntry,                  // 5 INSERIMENTO CALENDARIO
    &ResultsCorrection,              // 6 CORREZIONE DEI RISULTATI
    &entry::PenaltiesScreen,         // 7 PENALIZZAZIONI IN CLASSIFICA
    &reports::StatisticsScreen,      // 8 DATI STATISTICI DEL CAMPIONATO
    &entry::NewChampionshipScreen,   // 9 IMMISSIONE DATI PER NUOVO CAMPIONATO
};

}  // namespace

void StartMenuEntry(int digit) {
  if (digit >= 1 && digit <= 9) kMenuEntries[digit]();
}

void RedrawReportAfterSwitch() {
  if (TopicIs(HelpTopic::Standings)) reports::StandingsScreen();
  if (TopicIs(HelpTopic::Statistics)) reports::StatisticsScreen();
}

}  // namespace shell
