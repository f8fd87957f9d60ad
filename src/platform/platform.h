#pragma once
// The one place that holds the platform in use: the screen model and the
// display backend that presents it. The program reaches the console, the
// graphics, the keyboard, the clock and the speaker through these accessors.

#include <memory>

#include "platform/console.h"
#include "platform/display.h"
#include "platform/graphics.h"
#include "platform/screen_model.h"

namespace platform {

ScreenModel& Screen();
Console& TheConsole();
Graphics& TheGraphics();
Keyboard& TheKeyboard();
// The display's clock; without a display, the machine's own.
Clock& TheClock();
Speaker& TheSpeaker();
Display& TheDisplay();

// Installs a display (and drops the previous one); the screen model is reset to a blank text screen.
void InstallDisplay(std::unique_ptr<Display> display);
// Creates a display from the backend table; null when the name is unknown or not built in.
std::unique_ptr<Display> CreateDisplay(const std::string& name, const DisplayOptions& options);
// Reads an environment setting (empty when unset); the one place that does.
std::string Setting(const char* name);

}  // namespace platform
