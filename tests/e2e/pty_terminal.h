#pragma once
// The real binary on a pseudo-terminal, its output fed to a terminal emulator
// (libvterm): what a person would see, byte for byte what the terminal got.

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace testing_support {

// How long a wait lasts before it counts as a hang: generous, since the sanitized
// program shares the machine with the whole test suite running in parallel.
inline constexpr int kPatienceMs = 30000;

class PtyTerminal {
 public:
  // Starts the program in folder cwd with the given arguments and environment (NAME=value).
  PtyTerminal(const std::string& cwd, const std::vector<std::string>& args, const std::vector<std::string>& env,
              int rows = 25, int cols = 80);
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  // Returns once the bytes have reached the program's side of the terminal.
  void type(const std::string& bytes);
  // Feeds the program's output to the emulator until done() or the deadline; false when the deadline passed.
  bool waitUntil(const std::function<bool()>& done, int timeoutMs = kPatienceMs);
  bool waitForText(const std::string& text, int timeoutMs = kPatienceMs);
  // Waits until the program has read every byte typed and sleeps until the next key
  // (in a poll of its input without a timeout), then takes in all it sent before: what
  // the keys typed so far make it send has then arrived. False when the deadline passed.
  bool waitUntilWaitingForKeys(int timeoutMs = kPatienceMs);
  // Waits for the program to end; false when it did not.
  bool waitForExit(int timeoutMs = kPatienceMs);
  void resize(int rows, int cols);

  // The emulated screen as lines of UTF-8, each ending with a newline.
  std::string screen() const;
  int cellsWithColouredBackground() const;
  struct CellColours {
    int fgRed, fgGreen, fgBlue, bgRed, bgGreen, bgBlue;
    bool bold;
  };
  CellColours colours(int row, int col) const;  // 1-based
  char32_t character(int row, int col) const;   // 1-based; a blank where nothing was written
  int rows() const { return rows_; }
  int cols() const { return cols_; }

  // Everything the terminal received, in order.
  const std::string& received() const { return received_; }
  // Bytes typed that the program has not read yet.
  int unreadInput() const;
  // How many read calls of the program have returned (to tell that it took what was typed).
  long readCalls() const;
  // True when the program sleeps in a poll without a timeout (it waits for a key or a resize).
  bool sleepsInPoll() const;

  pid_t pid() const { return pid_; }
  bool exited() const { return exited_; }
  int waitStatus() const { return waitStatus_; }
  const termios& modesAtStart() const { return modesAtStart_; }
  termios modesNow() const;

  bool alternateScreen() const { return alternateScreen_; }
  bool cursorVisible() const { return cursorVisible_; }
  const std::string& title() const { return title_; }
  int bells() const { return bells_; }

  // The emulator's callbacks.
  static int onTermProp(int prop, void* value, void* user);
  static int onBell(void* user);

 private:
  void pump(int timeoutMs);
  void reap();

  int master_ = -1;
  int slave_ = -1;  // kept open to read the modes after the program ended
  pid_t pid_ = -1;
  bool exited_ = false;
  int waitStatus_ = 0;
  termios modesAtStart_{};
  VTerm* vterm_ = nullptr;
  VTermScreen* vscreen_ = nullptr;
  int rows_, cols_;
  std::string received_;
  bool alternateScreen_ = false;
  bool cursorVisible_ = true;
  std::string title_;
  int bells_ = 0;
};

// The program on the headless display with the keys on standard input.
struct HeadlessOutput {
  std::string out, err;
  int status = -1;
};
HeadlessOutput RunHeadlessBinary(const std::string& cwd, const std::string& keys, const std::string& clock);

// Today's date as the program's clock reads it, "YYYY-MM-DD", and this year.
std::string TodayIso();
int ThisYear();

// The environment of a program started by the tests: a UTF-8 locale, the terminal
// type, and the settings that sanitizers and temporary files need.
std::vector<std::string> ProgramEnvironment(const std::string& term = "xterm-256color");

}  // namespace testing_support
