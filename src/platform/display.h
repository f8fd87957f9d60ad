#pragma once
// A display backend presents the screen model and supplies the keyboard,
// the clock and the speaker that go with it.

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/screen_model.h"
#include "platform/speaker.h"

namespace platform {

struct DisplayOptions {
  std::string keysFile;  // headless: key script file, "-" for standard input
  std::string dumpDir;   // headless: where snapshots go (empty: none)
  std::string clock;     // headless: start of the virtual clock, "YYYY-MM-DD" or "YYYY-MM-DDTHH:MM:SS"
  bool strict = false;   // headless: the first key refused ends the run (kKeyRefusedStatus)
};

// The exit status of a headless run with --strict ended by a key refused
// (EX_DATAERR: the key script does not fit the screens it met).
inline constexpr int kKeyRefusedStatus = 65;

class Display {
 public:
  virtual ~Display() = default;
  // Shows the screen model as it stands now (cheap when nothing changed).
  virtual void present() = 0;
  virtual Keyboard& keyboard() = 0;
  virtual Clock& clock() = 0;
  virtual Speaker& speaker() = 0;
  // Puts the terminal or desktop back as it was; safe to call more than once.
  virtual void shutdown() = 0;
  // Called with the text of an error after shutdown, to be shown to the user.
  virtual void reportError(const std::string& message);
};

using DisplayFactory = std::unique_ptr<Display> (*)(ScreenModel& screen, const DisplayOptions& options);

struct DisplayBackend {
  const char* name;
  DisplayFactory create;
};

// The named table of backends: terminal (the default), window, headless.
const std::vector<DisplayBackend>& DisplayBackends();

// Raised by a keyboard that has no more keys to give (the headless key script ran out).
struct EndOfInput {};

// Raised by the window display's keyboard when the user closes the window: the
// program ends with status 0, as by ESC on the main menu.
struct WindowClosed {};

// Raised by a display whose own screen offers the way out (ESC or q on the terminal's
// notice that it is too small): the program ends with status 0, as by ESC on the main menu.
struct DisplayLeft {};

// Raised by a display whose own input or output fails (a bad line of the headless key
// script, a snapshot that cannot be written): the program ends with the message
// (the program's name goes before it) and status 2, as for a bad script file, or the
// status it names (a key refused by a headless run with --strict).
class DisplayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
  DisplayError(const std::string& what, int status) : std::runtime_error(what), status_(status) {}
  int status() const { return status_; }

 private:
  int status_ = 2;
};

}  // namespace platform
