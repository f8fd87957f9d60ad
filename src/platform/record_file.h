#pragma once
// Files of fixed-size records in the data folder.
//
// A file is read into memory when it is opened and written back when it is closed, as a
// change of the data folder (atomic_change.h): a crash, a full disk or a write error at
// any moment leaves either the old file or the new one, never a mixture.
// Every failure raises RunTimeError with a classic run-time error number.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/atomic_change.h"
#include "platform/data_folder.h"
#include "platform/run_time_error.h"

namespace platform {

// True when the file is a regular file that can be opened for reading. Never fails.
bool RecordFileExists(const std::string& name);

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
  // Closes the open files (all of them, whatever follows) and gives the change of those that changed.
  static std::vector<FileChange> CloseAll(std::initializer_list<RecordFile*> files);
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

}  // namespace platform
