#pragma once
// The real binary running beside the test: headless, in a data folder, its keys
// given through a pipe as the test goes on, its output kept, and ended by the test
// (its keys closed, or SIGKILL).

#include <sys/types.h>

#include <string>

#include "support/headless_run.h"

namespace reliability {

class LiveProgram {
 public:
  // Starts binary in folder with the key script line keys (more may follow by type()).
  LiveProgram(const std::string& binary, const std::string& folder, const std::string& keys);
  ~LiveProgram();  // a program still running is killed
  LiveProgram(const LiveProgram&) = delete;
  LiveProgram& operator=(const LiveProgram&) = delete;

  pid_t pid() const { return pid_; }
  void type(const std::string& keys);
  // The program finds no more keys: it shows its last screen and ends.
  void endKeys();
  void kill();
  // Waits for the end, up to timeoutMs; false when it is still running.
  bool waitForExit(int timeoutMs);
  bool exited() const { return ended_ && exitedNormally_; }
  int status() const { return status_; }
  std::string errorOutput() const;
  std::string output() const;

 private:
  pid_t pid_ = -1;
  int keys_ = -1;
  bool ended_ = false;
  bool exitedNormally_ = false;
  int status_ = -1;
  testing_support::ScratchDir logs_;
};

// True when some process holds the writer lock of folder (the test itself holds none).
bool FolderLockHeld(const std::string& folder);
// Waits until the lock of folder is held (true) or timeoutMs passed.
bool WaitForFolderLock(const std::string& folder, int timeoutMs);

}  // namespace reliability
