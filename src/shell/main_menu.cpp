#include "shell/main_menu.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/platform.h"
#include "shell/control_flow.h"
#include "shell/extended_key.h"
#include "shell/menu_dispatch.h"
#include "shell/screen_context.h"
#include "store/championship.h"
#include "store/season_code.h"
#include "store/store_operations.h"
#include "conversions/conversions.h"
#include "toolkit/screen_writer.h"
#include "toolkit/timing.h"

namespace shell {

namespace {

namespace keys = platform::keys;
using store::championship;
using toolkit::WriteAt;

struct MenuLine {
  int row;
  const char* label;
  char digit;
};

constexpr MenuLine kMenuLines[] = {
    {13, "MENU`", '0'},
    {15, "CLASSIFICA", '1'},
    {16, "GIORNATE DI CAMPIONATO", '2'},
    {17, "INSERIMENTO RISULTATI", '3'},
    {18, "GRAFICI DEI RISULTATI", '4'},
    {19, "INSERIMENTO CALENDARIO", '5'},
    {20, "CORREZIONE DEI RISULTATI", '6'},
    {21, "PENALIZZAZIONI IN CLASSIFICA", '7'},
    {22, "DATI STATISTICI DEL CAMPIONATO", '8'},
    {23, "IMMISSIONE DATI PER NUOVO CAMPIONATO", '9'},
};

// The credit box beside the championship: a title on its top edge and four lines.
constexpr const char* kCredits[] = {" TABELLON ", "CAMPIONATI", "DI SERIE A", "E SERIE B", "VERS. 1.0"};

bool IsArrowCode(uint8_t key) { return key == keys::kUp || key == keys::kLeft || key == keys::kRight || key == keys::kDown; }

void WriteChampionshipTitle() {
  WriteAt(5, 6, "CAMPIONATO DI SERIE " + championship.SerieLetter + " ");
  WriteAt(5, 8, "STAGIONE  " + championship.SeasonLabel);
}

void RedrawMenuAfterSwitch() {
  WriteChampionshipTitle();
  if (ChampionshipNotFilledIn()) {
    WriteMenuHint();
  } else {
    toolkit::BlankRun(5, 9, 40);
    toolkit::BlankRun(5, 10, 40);
  }
}

// ESC on the menu: the display goes back to a cleared text mode and the program ends.
[[noreturn]] void LeaveProgram() {
  platform::Graphics& graphics = platform::TheGraphics();
  graphics.open();
  graphics.close();
  toolkit::ClearScreen();
  throw ExitProgram{0};
}

// The season a step from seasonYear in the direction of step (+1 or -1) that has
// files, or the one next to it when none has.
// fidelity: the arrows step over the seasons without files, up to the edge of the
// hundred seasons the clock's century window names, so that a season after a gap
// in the folder can be reached; the next season is always tried, as before.
std::string NearestSeasonWithFiles(int seasonYear, int step) {
  const std::string next = store::SeasonCodeOfYear(seasonYear + step);
  if (store::StandingsFileExists(next)) return next;
  const int reference = store::TodaysSeasonYear();
  for (int year = seasonYear + 2 * step; store::SeasonYearNameable(year, reference); year += step) {
    const std::string code = store::SeasonCodeOfYear(year);
    if (store::StandingsFileExists(code)) return code;
  }
  return next;
}

}  // namespace

bool ChampionshipNotFilledIn() { return championship.TeamNames[1].starts_with("SQUADRA "); }

void WriteMenuHint() {
  WriteAt(5, 9, "IMMETTI I DATI PER QUESTO CAMPIONATO ");
  WriteAt(5, 10, "SERVENDOTI DELLA VOCE 9 DEL MENU`");
}

void DrawMainMenu() {
  if (!TopicIs(HelpTopic::Menu)) toolkit::ClearScreen();
  ActivateTopic(HelpTopic::Menu);

  toolkit::Frame(2, 79, 1, 25, toolkit::FrameMode::Over);
  toolkit::Frame(2, 79, 1, 3, toolkit::FrameMode::Over);
  WriteAt(2, 3, "\xCC");
  WriteAt(79, 3, "\xB9");
  toolkit::ColumnSeparator(16, 1);
  toolkit::ColumnSeparator(65, 1);
  WriteAt(5, 2, "ESC: EXIT");
  WriteAt(26, 2, "T   A   B   E   L   L   O   N");
  WriteAt(68, 2, "F1: HELP");

  WriteChampionshipTitle();
  if (ChampionshipNotFilledIn()) WriteMenuHint();

  toolkit::Frame(60, 75, 5, 10, toolkit::FrameMode::Over);
  WriteAt(63, 5, kCredits[0]);
  for (int i = 1; i < 5; ++i) WriteAt(62, 5 + i, kCredits[i]);

  WriteAt(5, 11, "SCEGLI:");
  for (const MenuLine& line : kMenuLines) WriteAt(kMenuLineColumn, line.row, MenuLineText(line.row));
}

std::string MenuLineText(int row) {
  for (const MenuLine& line : kMenuLines) {
    if (line.row != row) continue;
    std::string text = line.label;
    text.append(71 - text.size(), '.');
    text += line.digit;
    return text;
  }
  return {};
}

void ShowMainMenu() { throw ReturnToMenu{}; }

void HandKeyToMenu() {
  screenContext.KeyHandedToMenu = true;
  throw ResumeKeyLoop{};
}

void MenuKeyLoop() {
  for (;;) {
    if (!screenContext.KeyHandedToMenu) {
      for (;;) {
        ReadKey();
        if (screenContext.Key == platform::keys::kExtended) ReadExtendedKey();
        const uint8_t key = screenContext.Key;
        if (IsArrowCode(key)) SwitchChampionship();
        else if (key == platform::keys::kEscape || (key >= '0' && key <= '9')) break;
      }
    }
    screenContext.KeyHandedToMenu = false;
    EndTopic(HelpTopic::CalendarView);
    if (TopicIs(HelpTopic::Graphs)) {
      platform::TheGraphics().close();
      toolkit::HideCursor();
      EndTopic(HelpTopic::Graphs);
    }
    const uint8_t key = screenContext.Key;
    if (key == platform::keys::kEscape) LeaveProgram();
    if (key == '0') ShowMainMenu();
    StartMenuEntry(key - '0');
    screenContext.Key = 0;
  }
}

void SwitchChampionship() {
  store::Championship& c = championship;
  const uint8_t key = screenContext.Key;
  const std::string oldCode = c.SeasonCode;
  const int oldIndex = c.SerieIndex;
  const int seasonYear = store::FirstYearOfSeasonCode(c.SeasonCode);

  // fidelity: the arrows stop at the ends of the hundred seasons the clock's century
  // window names, with the low tone: past them the next code would read as a season
  // at the other end (left of 1926/27 came 2025/26).
  const int step = key == keys::kRight ? +1 : key == keys::kLeft ? -1 : 0;
  if (step != 0 && !store::SeasonYearNameable(seasonYear + step, store::TodaysSeasonYear())) {
    toolkit::Tone(toolkit::ToneKind::Low);
    return;
  }
  if (key == keys::kRight) c.SeasonCode = NearestSeasonWithFiles(seasonYear, +1);
  if (key == keys::kLeft) c.SeasonCode = NearestSeasonWithFiles(seasonYear, -1);
  if (key == keys::kUp && c.SerieIndex > 1) --c.SerieIndex;
  if (key == keys::kDown && c.SerieIndex < 2) ++c.SerieIndex;
  c.SerieLetter = store::SerieLetterOf(c.SerieIndex);

  bool available = true;
  if (!store::StandingsFileExists(c.SeasonCode)) {
    available = false;
    if (key == keys::kUp || key == keys::kDown) c.SeasonCode = c.SeasonBySerie[c.SerieIndex];
    if (!store::StandingsFileExists(c.SeasonCode)) c.SeasonCode = store::SeasonCodeOfYear(seasonYear);
    // fidelity: files gone while the program runs: the championship shown stays.
    if (!store::StandingsFileExists(c.SeasonCode)) {
      c.SeasonCode = oldCode;
      c.SerieIndex = oldIndex;
      c.SerieLetter = store::SerieLetterOf(c.SerieIndex);
      toolkit::Tone(toolkit::ToneKind::Low);
      return;
    }
  }
  store::LoadStandings();
  if (TopicIs(HelpTopic::Menu)) RedrawMenuAfterSwitch();
  RedrawReportAfterSwitch();
  if (!available) toolkit::Tone(toolkit::ToneKind::Low);
}

void RunMainMenu() {
  bool drawMenu = true;
  for (;;) {
    try {
      if (drawMenu) DrawMainMenu();
      drawMenu = true;
      MenuKeyLoop();
    } catch (const ReturnToMenu&) {
      drawMenu = true;
    } catch (const ResumeKeyLoop&) {
      drawMenu = false;
    }
  }
}

}  // namespace shell
