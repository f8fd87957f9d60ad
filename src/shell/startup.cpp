#include "shell/startup.h"

#include <string>

#include "platform/keyboard.h"
#include "platform/platform.h"
#include "shell/control_flow.h"
#include "shell/extended_key.h"
#include "store/championship.h"
#include "store/store_operations.h"
#include "toolkit/conversions.h"
#include "toolkit/graphics_widgets.h"
#include "toolkit/screen_writer.h"

namespace shell {

namespace {

using platform::GraphicsDriver;
using platform::GraphicsFont;
using store::championship;

[[noreturn]] void RegistrationFailed(const char* item) {
  platform::Graphics& graphics = platform::TheGraphics();
  const std::string line = std::string(item) + ": " + platform::Graphics::errorMessage(graphics.graphResult());
  platform::Console& console = platform::TheConsole();
  console.write(line);
  console.gotoXY(1, console.cursorY() + 1);
  throw ExitProgram{1, line};
}

void RegisterDriversAndFonts() {
  platform::Graphics& graphics = platform::TheGraphics();
  struct Driver {
    GraphicsDriver driver;
    const char* name;
  };
  for (const Driver& d : {Driver{GraphicsDriver::Cga, "CGA"}, Driver{GraphicsDriver::EgaVga, "EGA/VGA"},
                          Driver{GraphicsDriver::Pc3270, "PC 3270"}}) {
    if (graphics.registerDriver(d.driver) < 0) RegistrationFailed(d.name);
  }
  struct Font {
    GraphicsFont font;
    const char* name;
  };
  for (const Font& f : {Font{GraphicsFont::TriplexScript, "TriScript"}, Font{GraphicsFont::Complex, "Complex"},
                        Font{GraphicsFont::Triplex, "Triplex"}}) {
    if (graphics.registerFont(f.font) < 0) RegistrationFailed(f.name);
  }
}

int ButtonX(int j) { return 360 * j - 245; }

void DrawTitleScreen() {
  platform::Graphics& g = platform::TheGraphics();
  g.open();
  g.clearDevice();
  g.setColor(1);
  g.setTextStyle(GraphicsFont::TriplexScript, 1);

  // Three vertical bands: green, white, red.
  g.setFillColor(2);
  g.bar(1, 1, 205, 480);
  g.setFillColor(15);
  g.bar(205, 1, 425, 480);
  g.setFillColor(4);
  g.bar(425, 1, 650, 480);

  g.setUserCharSize(5, 2, 5, 2);
  g.outTextXY(110, 80, "TABELLON");
  g.setUserCharSize(1, 2, 1, 2);
  g.outTextXY(110, 195, "GESTIONE DATI CAMPIONATI ITALIANI DI CALCIO ");

  g.setColor(1);
  g.setTextStyle(GraphicsFont::Complex, 1);
  g.setUserCharSize(1, 2, 1, 2);
  g.outTextXY(450, 245, "Archivio dei");
  g.outTextXY(455, 265, "campionati di");
  g.outTextXY(455, 285, "serie A e B");

  g.setTextStyle(GraphicsFont::TriplexScript, 1);
  g.setUserCharSize(1, 2, 1, 2);
  for (int j = 1; j <= 2; ++j) {
    toolkit::DrawButton(ButtonX(j), 340, toolkit::IntToStr(j));
    g.setColor(1);
    g.setFillColor(0);
    g.outTextXY(365 * j - 265, 370, std::string("SERIE ") + static_cast<char>(64 + j));
  }
}

void ChooseDivision() {
  for (;;) {
    const uint8_t key = ReadKey(Question::Title);
    if (key == '1' || key == '2') {
      toolkit::PressButton(ButtonX(key - '0'), 340, std::string(1, static_cast<char>(key)));
      championship.SerieIndex = key - '0';
      return;
    }
    if (key == platform::keys::kEscape) {
      platform::TheGraphics().close();
      throw ExitProgram{0};
    }
  }
}

void DiscoverSeasons(const platform::Date& today) {
  store::Championship& c = championship;
  for (int s = 1; s <= 2; ++s) {
    c.SerieLetter = store::SerieLetterOf(s);
    int year = today.year + 1;
    c.SeasonBySerie[s] = store::SeasonCodeOfYear(year);
    while (!store::StandingsFileExists(c.SeasonBySerie[s])) {
      --year;
      c.SeasonBySerie[s] = store::SeasonCodeOfYear(year);
      c.TeamCount = s == 1 ? 18 : 20;
      c.MatchesPerDay = c.TeamCount / 2;
      if (year == 1929) {
        // No season back to 1930/31: the first, empty championship of the current season.
        c.SeasonBySerie[s] = store::SeasonCodeOfYear(today.month >= 7 ? today.year : today.year - 1);
        c.SeasonCode = c.SeasonBySerie[s];
        for (int k = 1; k <= c.TeamCount; ++k) c.Teams[k].Name = "SQUADRA " + toolkit::IntToStr(k);
        store::CreateChampionshipFiles();
      }
    }
  }
}

}  // namespace

void RunStartup() {
  RegisterDriversAndFonts();
  DrawTitleScreen();
  ChooseDivision();

  platform::TheGraphics().close();
  toolkit::HideCursor();

  const platform::Date today = platform::TheClock().today();
  DiscoverSeasons(today);

  store::Championship& c = championship;
  c.SerieLetter = store::SerieLetterOf(c.SerieIndex);
  c.SeasonCode = c.SeasonBySerie[c.SerieIndex];
  store::LoadStandings();
}

}  // namespace shell
