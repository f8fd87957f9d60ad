#pragma once
// The data folder: where the record files live (the current folder unless a test points
// it elsewhere), what stands at a name in it, and a file of it read whole.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

// Where the data files live; "." unless changed (tests use a scratch folder).
void SetDataDirectory(std::string directory);
const std::string& DataDirectory();
// The path of a name of the data folder.
std::string PathInDataFolder(const std::string& name);

// What stands at a name in the data folder, without following a link.
enum class NameHolds { Nothing, RegularFile, Folder, Link, Other };
NameHolds WhatIsAt(const std::string& name);

// The outcome of a step on a file: code 0 when it succeeded, else its run-time error
// number and why (the step and the system's reason).
struct FileOutcome {
  int code = 0;
  std::string reason;
};
FileOutcome FailedStep(int code, const std::string& step, int error);

// The largest file taken as a record file: far above any data file of the program, so
// that a stray large file or a device is refused, not read whole.
inline constexpr std::size_t kMaxRecordFileBytes = 1 << 20;

// The file a path led to when it was read: a change puts a new file in place at a name,
// so the same file at the name means the bytes read are still the name's.
struct FileIdentity {
  uint64_t device = 0, inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// Reads the regular file at path whole (at most kMaxRecordFileBytes); with identity, tells
// which file it was.
FileOutcome ReadWholeFile(const std::string& path, std::vector<uint8_t>& bytes, FileIdentity* identity = nullptr);

}  // namespace platform
