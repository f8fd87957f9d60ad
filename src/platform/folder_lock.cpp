#include "platform/folder_lock.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "platform/record_file.h"

namespace platform {

namespace {

struct LockState {
  bool asked = false;   // LockDataFolder was called: saves require the lock from now on
  int fd = -1;          // the lock file, open while the lock is held
  std::string folder;   // the DataDirectory() the lock was taken for
  int code = kAccessDenied;
  std::string reason;   // why the lock is not held
};

LockState& State() {
  static LockState state;
  return state;
}

std::string AbsoluteFolder() {
  char resolved[PATH_MAX];
  if (::realpath(DataDirectory().c_str(), resolved) != nullptr) return resolved;
  return DataDirectory();
}

// The process id the holder wrote; 0 when the file holds none (yet).
long ReadHolder(int fd) {
  char text[32] = {};
  const ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  if (n <= 0) return 0;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  return pid > 0 && end != text ? pid : 0;
}

int ErrorCodeOf(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR: return kAccessDenied;
    default: return kDiskWriteError;
  }
}

FolderLockOutcome Unavailable(LockState& state, FolderLockOutcome outcome, int code, std::string reason) {
  state.code = code;
  state.reason = std::string(kFolderLockName) + ": " + reason;
  outcome.state = FolderLockOutcome::Unavailable;
  outcome.reason = state.reason;
  return outcome;
}

}  // namespace

FolderLockOutcome LockDataFolder() {
  LockState& state = State();
  FolderLockOutcome outcome;
  outcome.folder = AbsoluteFolder();
  state.asked = true;
  if (state.fd >= 0 && state.folder == DataDirectory()) return outcome;
  if (state.fd >= 0) {
    ::close(state.fd);
    state.fd = -1;
  }
  state.folder = DataDirectory();
  const std::string path = DataDirectory() + "/" + kFolderLockName;
  // O_NOFOLLOW: a link planted at the lock's name is not followed to a file elsewhere.
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0644);
  if (fd >= 0) {
    // Whoever may write into the folder (its group, others) must be able to take the lock too.
    struct stat folder;
    if (::stat(DataDirectory().c_str(), &folder) == 0) (void)::fchmod(fd, 0644 | (folder.st_mode & 0022));
  } else if (errno == EEXIST) {
    fd = ::open(path.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  }
  if (fd < 0) {
    const int error = errno;
    return Unavailable(state, outcome, ErrorCodeOf(error), std::string("open: ") + std::strerror(error));
  }
  struct stat info;
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    ::close(fd);
    return Unavailable(state, outcome, kAccessDenied, "not a regular file");
  }
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_OFD_SETLK, &lock) != 0) {
    const int error = errno;
    if (error == EAGAIN || error == EACCES) {
      outcome.state = FolderLockOutcome::Busy;
      // A holder that has just taken the lock may not have written its id yet.
      for (int tries = 0; tries < 50 && (outcome.holderPid = ReadHolder(fd)) == 0; ++tries) ::usleep(2000);
      ::close(fd);
      state.code = kAccessDenied;
      state.reason = std::string(kFolderLockName) + ": the data folder is in use by another program";
      outcome.reason = state.reason;
      return outcome;
    }
    ::close(fd);
    return Unavailable(state, outcome, ErrorCodeOf(error), std::string("lock: ") + std::strerror(error));
  }
  const std::string pid = std::to_string(::getpid()) + "\n";
  // The process id is only there to be named; a failure to write it leaves the lock held.
  // Written over the old one before the rest is cut, so that a reader never finds the file empty.
  if (::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size())) {
    (void)!::ftruncate(fd, static_cast<off_t>(pid.size()));
  }
  state.fd = fd;
  // No other program can be saving now: a change a kill cut short is completed, and what
  // a save killed on the way left can go.
  CompleteInterruptedChange();
  RemoveStaleTemporaries();
  return outcome;
}

void ReleaseDataFolder() {
  LockState& state = State();
  if (state.fd >= 0) ::close(state.fd);
  state = LockState{};
}

std::string FolderBusyLine(const FolderLockOutcome& outcome) {
  std::string holder = outcome.holderPid > 0 ? "process " + std::to_string(outcome.holderPid) : "another process";
  return "tabellon: the data folder " + outcome.folder + " is in use by " + holder +
         " (another TABELLON); only one program at a time may change it";
}

void RequireFolderLock(const std::string& place) {
  const LockState& state = State();
  if (!state.asked) return;
  if (state.fd >= 0 && state.folder == DataDirectory()) return;
  if (state.fd >= 0) throw RunTimeError(kAccessDenied, place, std::string(kFolderLockName) + ": the lock is held for another folder");
  throw RunTimeError(state.code, place, state.reason);
}

}  // namespace platform
