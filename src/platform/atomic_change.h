#pragma once
// Changes of the data folder that are all or nothing. Every changed file is written to a
// temporary file beside it and flushed before any is renamed into place, so that a crash,
// a full disk or a write error at any moment leaves either the old files or the new ones,
// never a mixture; the renames of a change of several files are listed in the folder first
// (.tabellon.pending), so that the next program to take the folder completes a change a
// kill cut short between them. The change knows no file of the program by its name: the
// layer that names the data files tells it which names it may touch.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/data_folder.h"

namespace platform {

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

// One file of a change: its name in the data folder, its new bytes, and the operation
// that names it in a failure's report ("Runtime error N at PLACE: NAME: why").
struct FileChange {
  std::string name;
  const std::vector<uint8_t>* bytes;
  std::string place;
};
// Puts the files in place as one change, under the folder's writer lock (RequireFolderLock).
// With keepBackups, each file's old bytes are kept as NAME.bak in the same change: the copies
// and the new files are all written and flushed before any is renamed, so a failure leaves
// the files and their older copies as they were; the older copy of a file that is missing
// goes once the change is made (so that the copies kept belong together).
void ChangeTogether(const std::vector<FileChange>& files, bool keepBackups);
// Copies NAME to NAME.bak (atomically, replacing an older copy); nothing when NAME is missing.
void KeepBackup(const std::string& name, const std::string& place);
// Copies each NAME to NAME.bak as one change: every copy is written and flushed before
// any replaces its older one, so that a failure leaves every older copy as it was.
// The older copy of a NAME that is missing goes with the change (when any copy is made),
// so that the copies kept always belong together.
void KeepBackups(std::initializer_list<std::string> names, const std::string& place);

// A data file's bytes as the folder holds it, or as a change not finished leaves it
// (after SettleUnfinishedChange found one it could not complete).
FileOutcome ReadDataFile(const std::string& name, std::vector<uint8_t>& bytes);
// True when ReadDataFile finds a regular file to open for the name. Never fails.
bool DataFileReadable(const std::string& name);

// Completes a change of several files that a kill cut short between its renames.
// Only while the folder's writer lock is held.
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
// Reads data files as one state of the folder beside a program that may be saving them (an
// export without the writer lock): read() is run again, after a short wait, until every
// data file it read is still the file at its name and no change of several files was under
// way. False when the folder was still changing after a few seconds.
bool ReadDataFilesAsOneState(const std::function<void()>& read);
// Removes the temporary files that saves killed on the way left in the data folder (of
// processes no longer running). Only while the folder's writer lock is held, when no
// other program can be saving.
void RemoveStaleTemporaries();

// Saves write their temporary files under a name from the start, as on a file system
// without unnamed files (O_TMPFILE); tests of that way.
void UseNamedTemporaryFiles(bool named);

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
