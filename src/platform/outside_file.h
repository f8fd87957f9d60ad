#pragma once
// Files outside the data folder's record files: a file to import, read whole, and
// a file an export writes, put in place atomically. Paths are as the user gave
// them (relative to the current folder). Failures raise RunTimeError with the
// classic error numbers, naming the file.

#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Far above any season file (a season in any format is well under a megabyte).
inline constexpr std::size_t kMaxOutsideFileBytes = 16 << 20;

// The bytes of a regular file; a folder, a device or a file above the limit is refused.
std::string ReadOutsideFile(const std::string& path, const std::string& place);

// Writes the bytes to a temporary file beside path (without a name where the file
// system allows it, else one no other living process uses), flushes it to disk and
// renames it over path, so that path is either as before or whole. Only a regular file
// is replaced, keeping its mode; a new file gets the umask's mode. A folder, a FIFO or a
// device at path is refused.
void WriteOutsideFile(const std::string& path, const std::string& bytes, const std::string& place);

// Whether path is a folder.
bool IsOutsideFolder(const std::string& path);

// The regular files under a folder and its subfolders, as paths from path, in name order;
// a folder that cannot be read raises RunTimeError.
std::vector<std::string> OutsideFilesUnder(const std::string& path, const std::string& place);

}  // namespace platform
