#include "platform/record_file.h"

#include <dirent.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <map>
#include <climits>
#include <cstdint>
#include <mutex>
#include <optional>
#include <utility>

#include "platform/folder_lock.h"

namespace platform {

namespace {

// The renames of a change of several files that are still to come, while they are made.
constexpr const char* kPendingChangeName = ".tabellon.pending";

DurableWriteTally& Tally() {
  static DurableWriteTally tally;
  return tally;
}

std::string& DataDirectoryStorage() {
  static std::string directory = ".";
  return directory;
}

std::string PathOf(const std::string& name) { return DataDirectoryStorage() + "/" + name; }

bool DataDirectoryMissing() {
  struct stat info;
  return ::stat(DataDirectoryStorage().c_str(), &info) != 0 || !S_ISDIR(info.st_mode);
}

// The classic error numbers: a missing file is 2, a missing folder on the way to it 3.
int OpenErrorCode(int error) {
  switch (error) {
    case ENOENT: return DataDirectoryMissing() ? kPathNotFound : kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kAccessDenied;
    default: return kDiskReadError;
  }
}

int WriteErrorCode(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kAccessDenied;
    default: return kDiskWriteError;
  }
}

// The outcome of a file step: code 0 when it succeeded.
struct Outcome {
  int code = 0;
  std::string reason;
};

Outcome Failed(int code, const std::string& step, int error) { return {code, step + ": " + std::strerror(error)}; }

// fidelity: only a regular file of a data file's size is read; a folder, a device or a
// huge file is a run-time error instead of a hang or an exhausted memory.
// Reads a whole regular file of at most kMaxRecordFileBytes. O_NONBLOCK keeps a
// FIFO from blocking the open; it changes nothing for a regular file.
Outcome ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes) {
  bytes.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failed(OpenErrorCode(errno), "open", errno);
  struct stat info;
  Outcome outcome;
  if (::fstat(fd, &info) != 0) {
    outcome = Failed(kDiskReadError, "open", errno);
  } else if (S_ISDIR(info.st_mode)) {
    outcome = {kAccessDenied, "open: it is a folder, not a data file"};
  } else if (!S_ISREG(info.st_mode)) {
    outcome = {kAccessDenied, "open: not a regular file"};
  } else if (static_cast<std::size_t>(info.st_size) > kMaxRecordFileBytes) {
    outcome = {kDiskReadError, "damaged file: " + std::to_string(info.st_size) + " bytes is too large for a data file"};
  }
  uint8_t chunk[4096];
  while (outcome.code == 0) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      outcome = Failed(kDiskReadError, "read", errno);
    } else if (n == 0) {
      break;
    } else if (bytes.size() + static_cast<std::size_t>(n) > kMaxRecordFileBytes) {
      outcome = {kDiskReadError, "damaged file: too large for a data file"};
    } else {
      bytes.insert(bytes.end(), chunk, chunk + n);
    }
  }
  ::close(fd);
  return outcome;
}

// fidelity: a file is never rewritten in place: the new bytes go to a temporary file
// beside it, flushed to disk, and only then renamed over it (CommitReplacement), so a
// crash or a write error leaves the old file whole.
// The temporary file has no name while it is written (O_TMPFILE) where the file system
// allows it; it is linked into the folder under a name of this process's own
// (NAME.tmp.PID, which no other living process uses) only to be renamed over NAME.
std::string TemporaryOf(const std::string& path) { return path + ".tmp." + std::to_string(::getpid()); }

std::string BaseName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

bool& NamedTemporariesOnly() {
  static bool named = false;
  return named;
}

// Write protection as the file's mode bits say it, for the class the process is in
// (owner, group, others); for root, whom no permission check stops, a file no one may
// write is write-protected.
bool WriteProtected(const struct stat& info) {
  const uid_t user = ::geteuid();
  if (user == 0) return (info.st_mode & 0222) == 0;
  if (user == info.st_uid) return (info.st_mode & S_IWUSR) == 0;
  bool inGroup = ::getegid() == info.st_gid;
  const int count = ::getgroups(0, nullptr);
  if (!inGroup && count > 0) {
    std::vector<gid_t> groups(static_cast<std::size_t>(count));
    const int got = ::getgroups(count, groups.data());
    for (int k = 0; k < got; ++k) inGroup |= groups[static_cast<std::size_t>(k)] == info.st_gid;
  }
  return (info.st_mode & (inGroup ? S_IWGRP : S_IWOTH)) == 0;
}

// What stands at a temporary file's name that keeps it from being used.
Outcome Obstructed(const std::string& temporary) {
  struct stat info;
  if (::lstat(temporary.c_str(), &info) != 0) return Failed(kDiskWriteError, "temporary file " + BaseName(temporary), errno);
  const char* what = S_ISDIR(info.st_mode) ? "a folder" : S_ISLNK(info.st_mode) ? "a link" : "a device or other special file";
  return {kAccessDenied, "temporary file " + BaseName(temporary) + ": " + what + " stands at its name"};
}

// What stands at one of the program's own names of the folder in place of its file (a
// folder, a FIFO, a device): the user's, so the program does not remove it, but says so.
Outcome OccupiedByTheUser(const std::string& path) {
  struct stat info;
  if (::lstat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode) || S_ISLNK(info.st_mode)) return {};
  const char* what = S_ISDIR(info.st_mode) ? "a folder" : "a device or other special file";
  return {kAccessDenied, std::string(what) + " stands at this name of the program's: remove it; nothing was changed"};
}

// Makes room at this process's temporary name: a regular file there was left by a
// process that had the same id and is gone (a living one has another id), so it goes.
Outcome ClearTemporaryName(const std::string& temporary) {
  struct stat info;
  if (::lstat(temporary.c_str(), &info) != 0) return {};
  if (!S_ISREG(info.st_mode)) return Obstructed(temporary);
  if (::unlink(temporary.c_str()) != 0) return Failed(WriteErrorCode(errno), "temporary file " + BaseName(temporary), errno);
  return {};
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? "." : path.substr(0, slash);
}

Outcome WriteAndFlush(int fd, const std::vector<uint8_t>& bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return Failed(WriteErrorCode(errno), "write", errno);
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0) return Failed(WriteErrorCode(errno), "flush", errno);
  return {};
}

// fidelity: the file replaced keeps its owner and group (where the process may give them,
// as root may) and its permissions: a save by another user, root above all, leaves it as it was.
void KeepOwnerAndMode(int fd, const struct stat& old) {
  (void)::fchown(fd, old.st_uid, old.st_gid);
  (void)::fchmod(fd, old.st_mode & 07777);
}

// Writes bytes to a new file without a name in path's folder and links it in as
// temporary. False, with nothing left behind, where the file system or a missing /proc
// does not allow it: the caller then writes a named temporary file instead.
bool PrepareUnnamed(const std::string& path, const std::vector<uint8_t>& bytes, const struct stat* old,
                    const std::string& temporary, Outcome& outcome) {
  const int fd = ::open(FolderOf(path).c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  if (old != nullptr) KeepOwnerAndMode(fd, *old);
  outcome = WriteAndFlush(fd, bytes);
  if (outcome.code == 0) outcome = ClearTemporaryName(temporary);
  bool handled = true;
  bool linked = false;
  if (outcome.code == 0) {
    // linkat with AT_EMPTY_PATH needs a capability; the descriptor's /proc link does not.
    const std::string self = "/proc/self/fd/" + std::to_string(fd);
    if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, temporary.c_str(), AT_SYMLINK_FOLLOW) == 0) linked = true;
    else if (errno == EEXIST) outcome = Obstructed(temporary);
    else handled = false;
  }
  if (::close(fd) != 0 && outcome.code == 0 && handled) outcome = Failed(WriteErrorCode(errno), "flush", errno);
  if (outcome.code != 0 && linked) ::unlink(temporary.c_str());
  return handled;
}

Outcome PrepareNamed(const std::vector<uint8_t>& bytes, const struct stat* old, const std::string& temporary) {
  Outcome outcome = ClearTemporaryName(temporary);
  if (outcome.code != 0) return outcome;
  // O_EXCL with O_NOFOLLOW: never written through a link planted at the name.
  int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
  if (fd < 0 && errno == EEXIST) return Obstructed(temporary);
  if (fd < 0) return Failed(WriteErrorCode(errno), "create", errno);
  if (old != nullptr) KeepOwnerAndMode(fd, *old);
  outcome = WriteAndFlush(fd, bytes);
  if (::close(fd) != 0 && outcome.code == 0) outcome = Failed(WriteErrorCode(errno), "flush", errno);
  if (outcome.code != 0) ::unlink(temporary.c_str());
  return outcome;
}

// Writes bytes to the temporary file of path and flushes it to disk; path is not touched.
Outcome PrepareReplacement(const std::string& path, const std::vector<uint8_t>& bytes) {
  struct stat info;
  const struct stat* old = nullptr;
  if (::stat(path.c_str(), &info) == 0) {
    if (S_ISDIR(info.st_mode)) return {kAccessDenied, "create: it is a folder, not a data file"};
    if (!S_ISREG(info.st_mode)) return {kAccessDenied, "create: not a regular file"};
    // fidelity: write protection is the mode bits' (root included): renaming over a
    // read-only file would succeed, so it is refused as rewriting it in place would be.
    if (WriteProtected(info)) return {kAccessDenied, "create: Permission denied (the file is write-protected)"};
    old = &info;
  } else if (errno != ENOENT) {
    return Failed(WriteErrorCode(errno), "create", errno);
  }
  IgnoreFileSizeSignal();
  const std::string temporary = TemporaryOf(path);
  Outcome outcome;
  if (NamedTemporariesOnly() || !PrepareUnnamed(path, bytes, old, temporary, outcome)) {
    outcome = PrepareNamed(bytes, old, temporary);
  }
  if (outcome.code == 0) {
    ++Tally().files;
    Tally().bytes += bytes.size();
  }
  return outcome;
}

// Renames the prepared temporary file over path.
Outcome CommitReplacement(const std::string& path) {
  const std::string temporary = TemporaryOf(path);
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    Outcome outcome = Failed(WriteErrorCode(errno), "rename", errno);
    ::unlink(temporary.c_str());
    return outcome;
  }
  return {};
}

// Removes a prepared temporary file that is not to be put in place.
void DiscardReplacement(const std::string& path) { ::unlink(TemporaryOf(path).c_str()); }

// Makes the renames themselves durable.
void FlushDataDirectory() {
  int dir = ::open(DataDirectoryStorage().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dir >= 0) {
    ::fsync(dir);
    ::close(dir);
    ++Tally().folderFlushes;
  }
}

// One file to put in place: its path, its new bytes, and how its failure is raised.
struct Replacement {
  std::string path;
  const std::vector<uint8_t>* bytes;
  std::function<void(const Outcome&)> fail;  // throws
};

// Puts every file in place as one change: all are written to their temporary files and
// flushed before any is renamed, so that a failure to write any of them leaves all the
// old files as they were; the renames then follow one straight after the other.
void ReplaceTogether(const std::vector<Replacement>& files, const std::string& place) {
  if (files.empty()) return;
  for (std::size_t prepared = 0; prepared < files.size(); ++prepared) {
    const Outcome outcome = PrepareReplacement(files[prepared].path, *files[prepared].bytes);
    if (outcome.code != 0) {
      for (std::size_t k = 0; k < prepared; ++k) DiscardReplacement(files[k].path);
      files[prepared].fail(outcome);
    }
  }
  // Checked once the files are prepared, so that a folder where nothing can be written
  // is reported with the data file's own error.
  try {
    RequireFolderLock(place);
  } catch (...) {
    for (const Replacement& file : files) DiscardReplacement(file.path);
    throw;
  }
  // Several renames are no single step: the list of them goes to disk first, so that the
  // next program to take the folder completes a change a kill cut short.
  const bool journal = files.size() > 1;
  if (journal) {
    std::string text;
    for (const Replacement& file : files) text += BaseName(TemporaryOf(file.path)) + "\t" + BaseName(file.path) + "\n";
    const std::vector<uint8_t> bytes(text.begin(), text.end());
    const std::string path = PathOf(kPendingChangeName);
    Outcome outcome = OccupiedByTheUser(path);
    if (outcome.code == 0) outcome = PrepareReplacement(path, bytes);
    if (outcome.code == 0) outcome = CommitReplacement(path);
    if (outcome.code != 0) {
      for (const Replacement& file : files) DiscardReplacement(file.path);
      throw RunTimeError(outcome.code, place, std::string(kPendingChangeName) + ": " + outcome.reason);
    }
    FlushDataDirectory();
  }
  for (std::size_t k = 0; k < files.size(); ++k) {
    const Outcome outcome = CommitReplacement(files[k].path);
    if (outcome.code != 0) {
      for (std::size_t rest = k + 1; rest < files.size(); ++rest) DiscardReplacement(files[rest].path);
      if (journal) ::unlink(PathOf(kPendingChangeName).c_str());
      files[k].fail(outcome);
    }
  }
  FlushDataDirectory();
  if (journal) ::unlink(PathOf(kPendingChangeName).c_str());
}

std::vector<DataFileNameTest>& DataFileNameTests() {
  static std::vector<DataFileNameTest> tests;
  return tests;
}

// The process whose temporary file name is: the PID of NAME.tmp.PID, 0 for the NAME.tmp
// of earlier versions (kept to data files themselves); nothing for any other name. NAME
// is a data file, its backup NAME.bak, or the list of renames of a change.
std::optional<long> TemporaryOwner(const std::string& name) {
  const std::size_t at = name.rfind(".tmp");
  if (at == std::string::npos) return std::nullopt;
  const std::string base = name.substr(0, at), rest = name.substr(at + 4);
  if (rest.empty()) return IsDataFileName(base) ? std::optional<long>(0) : std::nullopt;
  const bool backup = base.ends_with(".bak") && IsDataFileName(base.substr(0, base.size() - 4));
  if (!IsDataFileName(base) && !backup && base != kPendingChangeName) return std::nullopt;
  // A process id as getpid() writes it: digits, no leading zero.
  if (rest.size() < 2 || rest.size() > 11 || rest[0] != '.' || rest[1] == '0' ||
      rest.find_first_not_of("0123456789", 1) != std::string::npos) {
    return std::nullopt;
  }
  const long pid = std::stol(rest.substr(1));
  return pid <= INT32_MAX ? std::optional<long>(pid) : std::nullopt;
}

// True while a process of that id exists (whoever's it is); never for 0, no process of a save.
bool ProcessRunning(long pid) { return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH); }

// One rename of a change of several files still to come, as its list in the folder says.
struct PendingRename {
  std::string temporary, name;
};

// The renames listed in .tabellon.pending; false when there is no such list.
bool ReadPendingRenames(std::vector<PendingRename>& renames) {
  std::vector<uint8_t> bytes;
  if (ReadWholeFile(PathOf(kPendingChangeName), bytes).code != 0) return false;
  const std::string text(bytes.begin(), bytes.end());
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    if (end == std::string::npos) end = text.size();
    const std::string line = text.substr(at, end - at);
    at = end + 1;
    const std::size_t tab = line.find('\t');
    if (tab == std::string::npos) continue;
    const std::string temporary = line.substr(0, tab), name = line.substr(tab + 1);
    // Only names a save gives, in this folder: a journal from elsewhere moves nothing else.
    const bool backup = name.ends_with(".bak") && IsDataFileName(name.substr(0, name.size() - 4));
    if (IsTemporaryFileName(temporary) && temporary.starts_with(name + ".tmp.") && (IsDataFileName(name) || backup)) {
      renames.push_back({temporary, name});
    }
  }
  return true;
}

// The files of a change not finished that this process reads as the change leaves them:
// each name's new file, its temporary file while it is there (SettleUnfinishedChange).
std::map<std::string, std::string>& ReadThroughChange() {
  static std::map<std::string, std::string> temporaries;
  return temporaries;
}

// Reads a record file as the data folder holds it, or as a change not finished leaves it.
Outcome ReadRecordFile(const std::string& name, std::vector<uint8_t>& bytes) {
  const auto through = ReadThroughChange().find(name);
  if (through != ReadThroughChange().end()) {
    // Renamed in the meantime, the new file is at its name.
    const Outcome outcome = ReadWholeFile(PathOf(through->second), bytes);
    if (outcome.code != kFileNotFound) return outcome;
  }
  return ReadWholeFile(PathOf(name), bytes);
}

}  // namespace

RunTimeError::RunTimeError(int code, std::string place, std::string reason)
    : std::runtime_error("Runtime error " + std::to_string(code) + " at " + place + ": " + reason),
      code_(code),
      place_(std::move(place)),
      reason_(std::move(reason)) {}

void SetDataDirectory(std::string directory) { DataDirectoryStorage() = std::move(directory); }
const std::string& DataDirectory() { return DataDirectoryStorage(); }
DurableWriteTally DurableWrites() { return Tally(); }

bool RecordFileExists(const std::string& name) {
  const auto through = ReadThroughChange().find(name);
  if (through != ReadThroughChange().end() && WhatIsAt(through->second) == NameHolds::RegularFile) return true;
  int fd = ::open(PathOf(name).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat info;
  const bool regular = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  ::close(fd);
  return regular;
}

NameHolds WhatIsAt(const std::string& name) {
  struct stat info;
  if (::lstat(PathOf(name).c_str(), &info) != 0) return NameHolds::Nothing;
  if (S_ISREG(info.st_mode)) return NameHolds::RegularFile;
  if (S_ISDIR(info.st_mode)) return NameHolds::Folder;
  if (S_ISLNK(info.st_mode)) return NameHolds::Link;
  return NameHolds::Other;
}

void KeepBackup(const std::string& name, const std::string& place) { KeepBackups({name}, place); }

// fidelity: the copies are one change, so that the backups kept always belong together.
void KeepBackups(std::initializer_list<std::string> names, const std::string& place) {
  std::vector<std::vector<uint8_t>> copies(names.size());
  std::vector<Replacement> backups;
  std::vector<std::string> missing;
  std::size_t k = 0;
  for (const std::string& name : names) {
    std::vector<uint8_t>& bytes = copies[k++];
    const Outcome outcome = ReadWholeFile(PathOf(name), bytes);
    if (outcome.code == kFileNotFound || outcome.code == kPathNotFound) {
      missing.push_back(PathOf(name) + ".bak");
      continue;
    }
    if (outcome.code != 0) throw RunTimeError(outcome.code, place, name + ": " + outcome.reason);
    backups.push_back({PathOf(name) + ".bak", &bytes, [name, place](const Outcome& failed) {
                         throw RunTimeError(failed.code, place, name + ".bak: " + failed.reason);
                       }});
  }
  if (backups.empty()) return;
  ReplaceTogether(backups, place);
  // An older copy of a file that is not there any more would not belong with the new ones.
  for (const std::string& backup : missing) {
    struct stat info;
    if (::lstat(backup.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(backup.c_str());
  }
}

bool RegisterDataFileNames(DataFileNameTest test) {
  DataFileNameTests().push_back(test);
  return true;
}

bool IsDataFileName(const std::string& name) {
  for (DataFileNameTest test : DataFileNameTests()) {
    if (test(name)) return true;
  }
  return false;
}

// fidelity: only the exact names the program gives its temporary files are taken for
// them, so that a file of the user's such as "CLASSIFICA MARCATORI.tmp" is never swept.
bool IsTemporaryFileName(const std::string& name) { return TemporaryOwner(name).has_value(); }

void RemoveStaleTemporaries() {
  DIR* folder = ::opendir(DataDirectoryStorage().c_str());
  if (folder == nullptr) return;
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(folder)) {
    const std::string name = entry->d_name;
    const std::optional<long> owner = TemporaryOwner(name);
    struct stat info;
    // Only regular files: a folder or a device at such a name is the user's, reported when a save meets it.
    // A process still running may be writing its temporary file (an earlier version, without the lock).
    if (owner && !ProcessRunning(*owner) && ::lstat(PathOf(name).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      stale.push_back(name);
    }
  }
  ::closedir(folder);
  for (const std::string& name : stale) ::unlink(PathOf(name).c_str());
}

void CompleteInterruptedChange() {
  const std::string journal = PathOf(kPendingChangeName);
  std::vector<PendingRename> renames;
  if (!ReadPendingRenames(renames)) return;
  bool renamed = false;
  for (const PendingRename& rename : renames) {
    struct stat info;
    // A temporary file still there was prepared whole and flushed before the list was written.
    if (::lstat(PathOf(rename.temporary).c_str(), &info) == 0 && S_ISREG(info.st_mode)) {
      renamed |= ::rename(PathOf(rename.temporary).c_str(), PathOf(rename.name).c_str()) == 0;
    }
  }
  if (renamed) FlushDataDirectory();
  ::unlink(journal.c_str());
}

UnfinishedChange SettleUnfinishedChange() {
  struct stat info;
  if (::lstat(PathOf(kPendingChangeName).c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return UnfinishedChange::None;
  if (LockDataFolder().state == FolderLockOutcome::Held) return UnfinishedChange::Completed;
  std::vector<PendingRename> renames;
  if (!ReadPendingRenames(renames)) return UnfinishedChange::None;
  for (const PendingRename& rename : renames) ReadThroughChange()[rename.name] = rename.temporary;
  return UnfinishedChange::ReadAsLeft;
}

void UseNamedTemporaryFiles(bool named) { NamedTemporariesOnly() = named; }

RecordFile::RecordFile(std::string name, std::size_t recordSize, std::string place)
    : name_(std::move(name)), recordSize_(recordSize), place_(std::move(place)) {}

RecordFile::~RecordFile() = default;

void RecordFile::fail(int code, const std::string& reason) const {
  throw RunTimeError(code, place_, name_ + ": " + reason);
}

void RecordFile::requireOpen() const {
  if (!open_) fail(kFileNotOpen, "file not open");
}

void RecordFile::open() {
  if (open_) fail(kAccessDenied, "file already open");
  Outcome outcome = ReadRecordFile(name_, bytes_);
  if (outcome.code != 0) {
    bytes_.clear();
    fail(outcome.code, outcome.reason);
  }
  open_ = true;
  dirty_ = false;
  position_ = 0;
}

void RecordFile::create() {
  if (open_) fail(kAccessDenied, "file already open");
  bytes_.clear();
  open_ = true;
  dirty_ = true;
  position_ = 0;
}

void RecordFile::close() { CloseTogether({this}); }

void RecordFile::seek(long record) {
  requireOpen();
  if (record < 0) fail(kDiskReadError, "seek to record " + std::to_string(record) + ", before the start of the file");
  if (static_cast<std::size_t>(record) > recordCount()) {
    fail(kDiskReadError, "seek to record " + std::to_string(record) + ", past the end of the file (" +
                             std::to_string(recordCount()) + " records)");
  }
  position_ = static_cast<std::size_t>(record);
}

std::size_t RecordFile::recordCount() const {
  requireOpen();
  return bytes_.size() / recordSize_;
}

std::size_t RecordFile::byteCount() const {
  requireOpen();
  return bytes_.size();
}

void RecordFile::read(void* record) {
  requireOpen();
  if ((position_ + 1) * recordSize_ > bytes_.size()) {
    fail(kDiskReadError, "read of record " + std::to_string(position_) + ", past the end of the file (" +
                             std::to_string(recordCount()) + " records)");
  }
  std::memcpy(record, bytes_.data() + position_ * recordSize_, recordSize_);
  ++position_;
}

void RecordFile::write(const void* record) {
  requireOpen();
  std::size_t offset = position_ * recordSize_;
  if (offset + recordSize_ > bytes_.size()) bytes_.resize(offset + recordSize_);
  std::memcpy(bytes_.data() + offset, record, recordSize_);
  ++position_;
  dirty_ = true;
}

std::vector<RecordFile*> RecordFile::CloseAll(std::initializer_list<RecordFile*> files) {
  std::vector<RecordFile*> changed;
  for (RecordFile* file : files) {
    if (file == nullptr || !file->open_) continue;
    file->open_ = false;
    if (file->dirty_) changed.push_back(file);
    file->dirty_ = false;
  }
  return changed;
}

void CloseTogether(std::initializer_list<RecordFile*> files) {
  const std::vector<RecordFile*> changed = RecordFile::CloseAll(files);
  std::vector<Replacement> replacements;
  for (RecordFile* file : changed) {
    replacements.push_back({PathOf(file->name_), &file->bytes_,
                            [file](const Outcome& failed) { file->fail(failed.code, failed.reason); }});
  }
  ReplaceTogether(replacements, changed.empty() ? std::string() : changed.front()->place_);
}

// fidelity: the copies kept and the new files are one change, so that a failure leaves
// the older copies too as they were.
void CloseTogetherKeepingBackups(std::initializer_list<RecordFile*> files) {
  const std::vector<RecordFile*> changed = RecordFile::CloseAll(files);
  std::vector<std::vector<uint8_t>> copies(changed.size());
  std::vector<Replacement> replacements;
  std::vector<std::string> missing;
  for (std::size_t k = 0; k < changed.size(); ++k) {
    RecordFile* file = changed[k];
    const Outcome outcome = ReadWholeFile(PathOf(file->name_), copies[k]);
    if (outcome.code == kFileNotFound || outcome.code == kPathNotFound) {
      missing.push_back(PathOf(file->name_) + ".bak");
      continue;
    }
    if (outcome.code != 0) file->fail(outcome.code, outcome.reason);
    replacements.push_back({PathOf(file->name_) + ".bak", &copies[k], [file](const Outcome& failed) {
                              throw RunTimeError(failed.code, file->place_, file->name_ + ".bak: " + failed.reason);
                            }});
  }
  const bool copied = !replacements.empty();
  for (RecordFile* file : changed) {
    replacements.push_back({PathOf(file->name_), &file->bytes_,
                            [file](const Outcome& failed) { file->fail(failed.code, failed.reason); }});
  }
  ReplaceTogether(replacements, changed.empty() ? std::string() : changed.front()->place_);
  // An older copy of a file that was not there would not belong with the new copies.
  for (const std::string& backup : missing) {
    struct stat info;
    if (copied && ::lstat(backup.c_str(), &info) == 0 && S_ISREG(info.st_mode)) ::unlink(backup.c_str());
  }
}

void IgnoreFileSizeSignal() {
  static std::once_flag ignored;
  std::call_once(ignored, [] { ::signal(SIGXFSZ, SIG_IGN); });
}

}  // namespace platform
