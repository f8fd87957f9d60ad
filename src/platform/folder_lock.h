#pragma once
// The writer lock of the data folder: one program at a time may change its files.
//
// The lock is an open-file-description lock (fcntl F_OFD_SETLK) on the file
// .tabellon.lock in the data folder, held from the moment it is taken until the
// process ends; the kernel drops it when the process dies in any way (SIGKILL
// included), and it works the same on a folder shared over NFS. The holder
// writes its process id into the file, so that a program refused can name it.
// The folder itself is locked too (flock), where its file system allows it, so that
// removing the lock file by hand lets no second program in; and before each save the
// holder makes sure the file it locked is still the one at the lock's name, refusing
// the save otherwise.

#include <string>

namespace platform {

inline constexpr const char* kFolderLockName = ".tabellon.lock";

struct FolderLockOutcome {
  enum State {
    Held,        // this process holds the lock (taken now or before)
    Busy,        // another process holds it: holderPid (0 when it could not be read)
    Unavailable  // the lock file cannot be opened for writing (reason); no save can take place
  } state = Held;
  long holderPid = 0;
  std::string folder;  // the data folder, as an absolute path where it can be resolved
  std::string reason;
};

// Takes the writer lock of DataDirectory() for the rest of the process's life.
// Once taken, later calls return Held at once. From the first call on, every
// save of a record file requires the lock (an Unavailable lock makes a save fail
// with a run-time error naming the lock file), so that a program that did not get
// the lock can never write beside the one that has it.
FolderLockOutcome LockDataFolder();

// Gives the lock up and stops requiring it (tests that run several programs in
// one process, each on a folder of its own).
void ReleaseDataFolder();

// The one line a refused program prints, naming the folder and the holder.
std::string FolderBusyLine(const FolderLockOutcome& outcome);
// The same in the program's Italian, for the message box of a window.
std::string FolderBusyNotice(const FolderLockOutcome& outcome);

// Called by every save of a record file before anything is put in place: throws
// RunTimeError (naming place) when locking was asked for and the lock is not held, or
// when the lock file held is no longer the one at its name.
void RequireFolderLock(const std::string& place);

}  // namespace platform
