#include "entry/new_championship_screen.h"

#include <string>
#include <vector>

#include "toolkit/confirm_question.h"
#include "toolkit/field_editor.h"
#include "platform/keyboard.h"
#include "platform/record_file.h"
#include "shell/extended_key.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/season_rules.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "conversions/stable_order.h"
#include "toolkit/screen_writer.h"

namespace entry {

namespace {

using shell::screenContext;
using store::championship;
using toolkit::FieldEditor;
using toolkit::FieldMode;
using toolkit::WriteAt;

bool IsCorrecting() { return toolkit::IsNo(static_cast<uint8_t>(championship.LastAnswer)); }

// The row of the confirmation and which-club questions: below the list of names.
int QuestionRow() { return championship.MatchesPerDay + 14; }

std::string AskSeason() {
  toolkit::Frame(2, 78, 1, 3, toolkit::FrameMode::Cleared);
  WriteAt(18, 2, "IMMISSIONE DATI NUOVO CAMPIONATO DI SERIE " + championship.SerieLetter);
  toolkit::Frame(67, 78, 21, 23, toolkit::FrameMode::Cleared);
  WriteAt(69, 22, "F1: HELP");
  toolkit::Frame(2, 15, 21, 23, toolkit::FrameMode::Cleared);
  WriteAt(4, 22, "ESC: MENU`");
  toolkit::Frame(5, 75, 5, 7, toolkit::FrameMode::Cleared);
  WriteAt(7, 6, "INSERISCI LA STAGIONE DEL NUOVO CAMPIONATO (19xx-19xx): ");
  return FieldEditor(63, 6, FieldMode::Season);
}

// The club count of the championship in use, put back when the screen is left
// before the new championship is created (ESC unwinds through it).
class LoadedClubCount {
 public:
  LoadedClubCount() : teamCount_(championship.TeamCount), matchesPerDay_(championship.MatchesPerDay) {}
  ~LoadedClubCount() {
    if (kept_) return;
    championship.TeamCount = teamCount_;
    championship.MatchesPerDay = matchesPerDay_;
  }
  LoadedClubCount(const LoadedClubCount&) = delete;
  LoadedClubCount& operator=(const LoadedClubCount&) = delete;
  void Replaced() { kept_ = true; }

 private:
  int teamCount_;
  int matchesPerDay_;
  bool kept_ = false;
};

// SeasonCode names the season being created from here on; ESC puts it back from SeasonLabel.
// The new championship has as many clubs as the real league of that season.
std::string SwitchToNewSeason(const std::string& season) {
  store::Championship& c = championship;
  toolkit::ClearScreen();
  // fidelity: the club count comes from the season typed, not from the championship in use.
  c.TeamCount = store::ClubCountOfSeason(c.SerieIndex, conversions::StrToInt(conversions::LeftStr(season, 4)));
  c.MatchesPerDay = c.TeamCount / 2;
  for (int k = 1; k <= store::kMaxTeams; ++k) c.NewTeamNames[k].clear();
  c.SeasonCode = season.substr(2, 2) + conversions::RightStr(season, 2);
  return conversions::LeftStr(c.SeasonCode, 2) + "/" + conversions::RightStr(c.SeasonCode, 2);
}

void DrawNamesScreen(const std::string& newLabel) {
  shell::ActivateTopic(shell::HelpTopic::NewTeamsEntry);
  toolkit::Frame(2, 79, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::Frame(13, 69, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::ColumnSeparator(13, 1);
  toolkit::ColumnSeparator(69, 1);
  WriteAt(23, 2, "CAMPIONATO DI SERIE " + championship.SerieLetter + " STAGIONE " + newLabel);
  WriteAt(71, 2, "F1:HELP");
  WriteAt(4, 2, "ESC:MENU`");
  WriteAt(3, 5, "INSERISCI IL NOME DI TUTTE LE SQUADRE PARTECIPANTI");
  WriteAt(54, 5, "MAX 11 LETTERE) :");
}

// Odd clubs in the left column, even ones in the right, two to a row from row 10.
int ListRow(int t) { return 9 + (t + 1) / 2; }

void ListName(int t) {
  const int column = (t % 2 == 1 ? 8 : 52) - conversions::DigitCount(t);
  WriteAt(column, ListRow(t), conversions::IntToStr(t) + ") " + championship.NewTeamNames[t]);
}

void BlankListedName(int t) {
  const int column = (t % 2 == 1 ? 11 : 55) - conversions::DigitCount(t - 1);
  toolkit::BlankRun(column, ListRow(t), 14);
}

// Names from club `first` on; while a name is being corrected, that one only.
void EnterNames(int first) {
  store::Championship& c = championship;
  for (c.CurrentTeam = first;; ++c.CurrentTeam) {
    toolkit::Frame(3, 35, 6, 8, toolkit::FrameMode::Over);
    toolkit::ColumnSeparator(18, 6);
    WriteAt(20, 7, std::string(1, toolkit::kRightTriangle));
    WriteAt(5, 7, "SQUADRA N." + conversions::IntToStr(c.CurrentTeam));
    // An empty name is accepted only when all the others are filled; it is never kept.
    while (c.NewTeamNames[c.CurrentTeam].empty()) c.NewTeamNames[c.CurrentTeam] = FieldEditor(21, 7, FieldMode::Name);
    ListName(c.CurrentTeam);
    if (IsCorrecting() || c.CurrentTeam >= c.TeamCount) break;
  }
}

void AskConfirmation() {
  for (int row = 6; row <= 8; ++row) toolkit::BlankRun(1, row, 52);
  toolkit::AskToConfirm(QuestionRow());
}

int AskClubToCorrect() {
  store::Championship& c = championship;
  for (;;) {
    toolkit::Frame(30, 75, QuestionRow() - 1, QuestionRow() + 1, toolkit::FrameMode::Over);
    WriteAt(32, QuestionRow(), "QUALE SQUADRA VUOI CORREGGERE (1-" + conversions::IntToStr(c.TeamCount) + ") ? ");
    const int t = conversions::StrToInt(FieldEditor(71, QuestionRow(), FieldMode::Number));
    if (t >= 1 && t <= c.TeamCount) return t;
  }
}

// The club to type again after "N"; returns only then.
int ConfirmOrChooseCorrection(const std::string& newLabel) {
  store::Championship& c = championship;
  AskConfirmation();
  for (;;) {
    const unsigned char key = shell::ReadKey(shell::Question::Confirmation);
    c.LastAnswer = static_cast<char>(key);
    if (key == platform::keys::kExtended) {
      // Both codes of an extended key are ignored here, F1 and Del included.
      shell::ReadKey();
      continue;
    }
    if (key == platform::keys::kEscape) {
      c.SeasonCode = conversions::LeftStr(c.SeasonLabel, 2) + conversions::RightStr(c.SeasonLabel, 2);
      shell::ShowMainMenu();
    }
    if (toolkit::IsYes(key)) {
      c.SeasonLabel = newLabel;
      return 0;
    }
    if (toolkit::IsNo(key)) {
      const int t = AskClubToCorrect();
      c.NewTeamNames[t].clear();
      for (int row = QuestionRow() - 1; row <= QuestionRow() + 1; ++row) toolkit::BlankRun(2, row, 77);
      BlankListedName(t);
      return t;
    }
  }
}

// The names by AlphaKey; names of equal key keep their typing order.
std::vector<std::string> SortedNewNames() {
  store::Championship& c = championship;
  return conversions::InKeyOrder(
      std::vector<std::string>(c.NewTeamNames.begin() + 1, c.NewTeamNames.begin() + 1 + c.TeamCount),
      [](const std::string& name) { return conversions::AlphaKey(name); });
}

void CreateNewChampionship() {
  store::Championship& c = championship;
  const std::vector<std::string> names = SortedNewNames();
  for (int k = 1; k <= c.TeamCount; ++k) c.Teams[k].Name = conversions::LeftStr(names[k - 1], store::kNameCapacity);
  // fidelity: a season that already has files for this division is not lost
  // without a trace: the replaced pair stays beside the new one as NAME.bak. The two
  // copies and the new pair are one change, so that a failure leaves the files and the
  // older copies as they were. Half a pair is kept too: a fixtures file whose standings
  // file is gone holds results.
  store::CreateChampionshipFiles(store::StandingsFileExists(c.SeasonCode) ||
                                 platform::RecordFileExists(store::FixturesFileName()));
  store::LoadStandings();
}

}  // namespace

void NewChampionshipScreen() {
  store::Championship& c = championship;
  toolkit::ClearScreen();
  c.LastAnswer = 0;
  shell::ActivateTopic(shell::HelpTopic::NewSeasonPrompt);

  LoadedClubCount loaded;
  const std::string newLabel = SwitchToNewSeason(AskSeason());
  DrawNamesScreen(newLabel);
  for (int first = 1; first != 0; first = ConfirmOrChooseCorrection(newLabel)) EnterNames(first);

  loaded.Replaced();
  CreateNewChampionship();
  shell::ShowMainMenu();
}

}  // namespace entry
