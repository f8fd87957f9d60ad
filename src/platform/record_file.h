#pragma once
// Files of fixed-size records in the data directory (the current directory
// unless a test points it elsewhere).
//
// A file is read into memory when it is opened and written back when it is
// closed, through a temporary file in the same directory that is flushed to
// disk and renamed over the old one: a crash, a full disk or a write error at
// any moment leaves either the old file or the new one, never a mixture.
// Every failure raises RunTimeError with a classic run-time error number.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace platform {

enum RunTimeErrorCode {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotOpen = 103,
};

// A failed file operation. main() restores the display, prints
// "Runtime error N at PLACE: REASON" and exits with status N.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int code, std::string place, std::string reason);
  int code() const { return code_; }
  const std::string& place() const { return place_; }
  const std::string& reason() const { return reason_; }

 private:
  int code_;
  std::string place_;
  std::string reason_;
};

// Where the data files live; "." unless changed (tests use a scratch folder).
void SetDataDirectory(std::string directory);
const std::string& DataDirectory();

// The largest file taken as a record file: far above any data file of the
// program, so that a stray large file or a device is refused, not read whole.
inline constexpr std::size_t kMaxRecordFileBytes = 1 << 20;

// True when the file is a regular file that can be opened for reading. Never fails.
bool RecordFileExists(const std::string& name);
// What stands at a name in the data folder, without following a link.
enum class NameHolds { Nothing, RegularFile, Folder, Link, Other };
NameHolds WhatIsAt(const std::string& name);
// Copies NAME to NAME.bak (atomically, replacing an older copy); nothing when NAME is missing.
void KeepBackup(const std::string& name, const std::string& place);
// Copies each NAME to NAME.bak as one change: every copy is written and flushed before
// any replaces its older one, so that a failure leaves every older copy as it was.
// The older copy of a NAME that is missing goes with the change (when any copy is made),
// so that the copies kept always belong together.
void KeepBackups(std::initializer_list<std::string> names, const std::string& place);

// The names of the data files the program keeps in the data folder, as the layer that
// names them tells: the sweep of stale temporary files and the completion of a change a
// kill cut short touch only these files, their backups (NAME.bak), their temporary files
// and the program's own dot files, never another file of the folder.
using DataFileNameTest = bool (*)(const std::string& name);
// Adds a test of data file names; returns true, so that it can initialize a constant.
bool RegisterDataFileNames(DataFileNameTest test);
bool IsDataFileName(const std::string& name);

// True for the name of a temporary file a save gives a data file, its backup or the list
// of renames of a change: NAME.tmp.PID (or the NAME.tmp of earlier versions, for a data file).
bool IsTemporaryFileName(const std::string& name);
// Completes a change of several files that a kill cut short between its renames: a
// change lists its renames in the data folder (.tabellon.pending) before it makes them,
// when every new file is already on disk. Only while the folder's writer lock is held.
void CompleteInterruptedChange();
// How a program that only reads the data folder (an export) finds a change of several
// files that is not finished: its list of renames still in the folder.
enum class UnfinishedChange {
  None,        // there is none: the files are read as they are
  Completed,   // one a kill cut short, completed now under the writer lock (held from now on)
  ReadAsLeft,  // the lock cannot be taken (another program holds it, or the folder cannot be
               // written): record files are read from now on as the change leaves them (its new
               // files, from their temporary files while they are there), never old beside new
};
UnfinishedChange SettleUnfinishedChange();
// Removes the temporary files that saves killed on the way left in the data folder (of
// processes no longer running).
// Only while the folder's writer lock is held, when no other program can be saving.
void RemoveStaleTemporaries();
// Saves write their temporary files under a name from the start, as on a file system
// without unnamed files (O_TMPFILE); tests of that way.
void UseNamedTemporaryFiles(bool named);

class RecordFile {
 public:
  // place names the operation in error reports, e.g. "LoadStandings".
  RecordFile(std::string name, std::size_t recordSize, std::string place);
  ~RecordFile();  // an open file is closed without writing anything back
  RecordFile(const RecordFile&) = delete;
  RecordFile& operator=(const RecordFile&) = delete;

  // Opens an existing file for reading and writing, at record 0.
  void open();
  // Creates the file anew, empty, at record 0; the old file stays until close().
  void create();
  // Writes back what was changed (atomically) and closes; nothing when not open.
  // The file is closed even when writing back fails.
  void close();
  bool isOpen() const { return open_; }

  // Positions at a record, 0 to recordCount() (the end, for appending).
  void seek(long record);
  std::size_t recordCount() const;
  std::size_t byteCount() const;
  // Reads the record at the position and moves on; past the end is a read error.
  void read(void* record);
  // Writes the record at the position (appending at the end) and moves on.
  void write(const void* record);

  const std::string& name() const { return name_; }
  std::size_t recordSize() const { return recordSize_; }

 private:
  friend void CloseTogether(std::initializer_list<RecordFile*> files);
  friend void CloseTogetherKeepingBackups(std::initializer_list<RecordFile*> files);
// CloseTogether, with each changed file's old bytes kept as NAME.bak in the same change:
// the copies and the new files are all written and flushed before any is renamed, so a
// failure leaves the files and their older copies as they were. The older copy of a file
// that is missing goes once the change is made (so that the copies kept belong together).
void CloseTogetherKeepingBackups(std::initializer_list<RecordFile*> files);
  // Closes the open files (all of them, whatever follows) and gives those that changed.
  static std::vector<RecordFile*> CloseAll(std::initializer_list<RecordFile*> files);
  [[noreturn]] void fail(int code, const std::string& reason) const;
  void requireOpen() const;

  std::string name_;
  std::size_t recordSize_;
  std::string place_;
  bool open_ = false;
  bool dirty_ = false;
  std::vector<uint8_t> bytes_;
  std::size_t position_ = 0;  // in records
};

// Closes several files as one change: every changed file is written to its
// temporary file and flushed before any of them is renamed into place, so that
// a write error (full disk, write-protected file) leaves all the old files as
// they were. All the files are closed even when writing back fails.
void CloseTogether(std::initializer_list<RecordFile*> files);
// CloseTogether, with each changed file's old bytes kept as NAME.bak in the same change:
// the copies and the new files are all written and flushed before any is renamed, so a
// failure leaves the files and their older copies as they were. The older copy of a file
// that is missing goes once the change is made (so that the copies kept belong together).
void CloseTogetherKeepingBackups(std::initializer_list<RecordFile*> files);

// The files written durably since the program started (each to its temporary
// file, flushed to disk and renamed into place), the bytes they held, and the
// flushes of the data folder that made the renames durable: the benchmarks
// weigh the program's work against the cost of these writes alone.
struct DurableWriteTally {
  std::size_t files = 0;
  std::size_t bytes = 0;
  std::size_t folderFlushes = 0;
};
DurableWriteTally DurableWrites();

// Under a file-size limit (ulimit -f) a write past it must fail with EFBIG, which the
// record files report as a write error, rather than kill the process with SIGXFSZ.
// The one place the signal is set; the first display created and the first file
// written each make sure of it.
void IgnoreFileSizeSignal();

}  // namespace platform
