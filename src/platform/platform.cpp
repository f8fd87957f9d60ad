#include "platform/platform.h"

#include <cstdlib>
#include <stdexcept>

#include "platform/backends.h"
#include "platform/record_file.h"
#include "platform/system_clock.h"

namespace platform {

namespace {

struct Installed {
  ScreenModel screen;
  Console console{screen.text};
  Graphics graphics{screen};
  std::unique_ptr<Display> display;
};

Installed& TheInstalled() {
  static Installed installed;
  return installed;
}

Display& RequireDisplay() {
  Installed& p = TheInstalled();
  if (!p.display) throw std::logic_error("no display installed");
  return *p.display;
}

}  // namespace

void Display::reportError(const std::string&) {}

const std::vector<DisplayBackend>& DisplayBackends() {
  static const std::vector<DisplayBackend> table = {
      {"terminal", &CreateTerminalDisplay},
      {"window", &CreateWindowDisplay},
      {"headless", &CreateHeadlessDisplay},
  };
  return table;
}

std::unique_ptr<Display> CreateDisplay(const std::string& name, const DisplayOptions& options) {
  // Before any backend writes a file (the sound server's shared memory that SDL
  // audio sizes at start is one).
  IgnoreFileSizeSignal();
  for (const DisplayBackend& backend : DisplayBackends()) {
    if (name == backend.name) return backend.create(Screen(), options);
  }
  return nullptr;
}

ScreenModel& Screen() { return TheInstalled().screen; }
Console& TheConsole() { return TheInstalled().console; }
Graphics& TheGraphics() { return TheInstalled().graphics; }
Display& TheDisplay() { return RequireDisplay(); }
Keyboard& TheKeyboard() { return RequireDisplay().keyboard(); }
Clock& TheClock() {
  // Without a display (the import and export commands, the store on its own) the machine's own clock.
  static SystemClock withoutDisplay;
  Installed& p = TheInstalled();
  return p.display ? p.display->clock() : withoutDisplay;
}
Speaker& TheSpeaker() { return RequireDisplay().speaker(); }

void InstallDisplay(std::unique_ptr<Display> display) {
  Installed& p = TheInstalled();
  p.display = std::move(display);
  p.screen.setMode(DisplayMode::Text);
  p.screen.text.clear();
  p.screen.text.setCursor(1, 1);
  p.screen.text.setCursorVisible(true);
  p.screen.pixels.clear();
  p.screen.hint.set("");
}

std::string Setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

}  // namespace platform
