#include "reports/graphs_screen.h"

#include <cstdint>
#include <string>

#include "toolkit/field_editor.h"
#include "platform/graphics.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "reports/graph_plot.h"
#include "shell/control_flow.h"
#include "shell/extended_key.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "store/championship.h"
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

std::string Title() {
  return "GRAFICI DELLE SQUADRE DI SERIE " + championship.SerieLetter + " STAGIONE " + championship.SeasonLabel;
}

// How many clubs, 1 to 8: 0 or an empty answer goes back to the menu, anything
// else outside the range is refused with the low tone.
int AskTeamCount() {
  toolkit::ClearScreen();
  shell::ActivateTopic(shell::HelpTopic::GraphsPrompt);
  toolkit::Frame(2, 78, 1, 3, toolkit::FrameMode::Cleared);
  WriteAt(16, 2, Title());
  toolkit::Frame(67, 78, 21, 23, toolkit::FrameMode::Cleared);
  WriteAt(69, 22, "F1: HELP");
  toolkit::Frame(2, 15, 21, 23, toolkit::FrameMode::Cleared);
  WriteAt(4, 22, "ESC: MENU`");

  int count = 0;
  while (count < 1 || count > kMaxGraphTeams) {
    toolkit::Frame(6, 74, 5, 7, toolkit::FrameMode::Cleared);
    WriteAt(8, 6, "QUANTE SQUADRE VUOI RAPPRESENTARE (1-8) ? ");
    count = conversions::StrToInt(toolkit::FieldEditor(50, 6, toolkit::FieldMode::Number));
    if (count == 0) shell::ShowMainMenu();
    if (count < 1 || count > kMaxGraphTeams) {
      toolkit::ExplainRefusal("da 1 a 8 squadre");
      toolkit::Tone(toolkit::ToneKind::Low);
    }
  }
  return count;
}

void DrawClubList() {
  toolkit::ClearScreen();
  toolkit::Frame(2, 79, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::Frame(13, 69, 1, 3, toolkit::FrameMode::Cleared);
  toolkit::ColumnSeparator(13, 1);
  toolkit::ColumnSeparator(69, 1);
  WriteAt(18, 2, Title());
  WriteAt(71, 2, "F1:HELP");
  WriteAt(4, 2, "ESC:MENU`");
  WriteAt(2, 4, "PREMI LA LETTERA CORRISPONDENTE :");
  for (int k = 1; k <= championship.TeamCount; ++k) {
    WriteAt(65, k + 4, std::string(1, static_cast<char>(64 + k)) + ") " + championship.TeamNames[k]);
  }
}

// The club of the letter typed for position t: A is the first of the table.
// ESC goes back to the menu; F1 shows the help, after which the prompt lines
// under its window are written again; keys that name no club are ignored.
int ReadClubLetter(int t) {
  for (;;) {
    const uint8_t key = shell::ReadKey(shell::Question::ClubLetter);
    if (key == platform::keys::kEscape) shell::ShowMainMenu();
    if (key == platform::keys::kExtended) {
      shell::ReadExtendedKey();
      shell::RepaintUnderHelp(t + 1, shell::RepaintKind::GraphsClubChoice);
      continue;
    }
    const int number = static_cast<unsigned char>(conversions::UpperKey(static_cast<char>(key))) - 64;
    if (number >= 1 && number <= championship.TeamCount) return number;
  }
}

bool ChosenBefore(const GraphRequest& request, int t) {
  for (int k = 1; k < t; ++k) {
    if (request.ChosenTeams[k] == request.ChosenTeams[t]) return true;
  }
  return false;
}

// A club chosen a second time is wiped and the same position asked again, silently.
void ChooseTeams(GraphRequest& request) {
  DrawClubList();
  for (int t = 1; t <= kMaxGraphTeams; ++t) request.ChosenTeams[t].clear();
  for (int t = 1; t <= request.count; ++t) {
    do {
      request.TeamTotal[t] = 0;
      WriteAt(2, 2 * t + 3, "INSERISCI LA SQUADRA N." + conversions::IntToStr(t));
      WriteAt(2, 2 * t + 4, std::string(1, toolkit::kRightTriangle));
      request.ChosenTeams[t] = championship.TeamNames[ReadClubLetter(t)];
      WriteAt(3, 2 * t + 4, request.ChosenTeams[t]);
      if (ChosenBefore(request, t)) {
        toolkit::BlankRun(1, 2 * t + 4, 24);
        request.ChosenTeams[t].clear();
      }
    } while (request.ChosenTeams[t].empty());
  }
}

// "1", "2" or "3"; ESC goes back to the menu. Every other key is ignored, an
// extended key with both its codes (so F1 opens no help here).
char AskGraphKind() {
  WriteAt(2, 22, "SCEGLI");
  toolkit::Frame(1, 58, 23, 25, toolkit::FrameMode::Cleared);
  toolkit::ColumnSeparator(20, 23);
  toolkit::ColumnSeparator(39, 23);
  WriteAt(3, 24, "TOTALE PUNTI...1");
  WriteAt(22, 24, "RETI SEGNATE...2");
  WriteAt(41, 24, "RETI SUBITE...3");
  for (;;) {
    const uint8_t key = shell::ReadKey(shell::Question::GraphKind);
    if (key == platform::keys::kEscape) shell::ShowMainMenu();
    if (key == platform::keys::kExtended) {
      shell::ReadKey();
      continue;
    }
    if (key >= '1' && key <= '3') return static_cast<char>(key);
  }
}

void OpenGraphics() {
  shell::ActivateTopic(HelpTopic::Graphs);
  platform::Graphics& g = platform::TheGraphics();
  g.open();
  const int result = g.graphResult();
  if (result != platform::kGraphicsOk) throw shell::ExitProgram{1, platform::Graphics::errorMessage(result)};
}

// ESC: back to a cleared text screen, and the end of the program.
[[noreturn]] void LeaveProgram() {
  platform::TheGraphics().close();
  toolkit::ClearScreen();
  throw shell::ExitProgram{0};
}

// Keys on the drawn graph, until one asks for the data to be drawn again: ";"
// (what F1 leaves once its help window has closed, or the key itself).
void AwaitGraphKey() {
  for (;;) {
    const uint8_t key = shell::ReadKey();
    if (key == platform::keys::kExtended) shell::ReadExtendedKey();
    const uint8_t code = screenContext.Key;
    if (code == platform::keys::kEscape) LeaveProgram();
    // The digit stays in Key; the menu's loop closes the graphics and starts its screen.
    if (code >= '0' && code <= '9') shell::HandKeyToMenu();
    if (code == platform::keys::kF1) return;
  }
}

}  // namespace

void GraphsScreen() {
  GraphRequest request;
  request.count = AskTeamCount();
  ChooseTeams(request);
  request.GraphKind = AskGraphKind();

  request.scale = SeasonGraphScale(request.GraphKind);
  OpenGraphics();
  DrawGraphAxes(request.scale);
  for (;;) {
    DrawGraphData(request);
    AwaitGraphKey();
  }
}

}  // namespace reports
