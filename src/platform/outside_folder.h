#pragma once
// A folder of files an export writes as a whole (the web site): every file goes
// into a new temporary folder beside the target, flushed to disk, and the folder
// then takes the target's place in one rename, so that the target is either the
// last whole folder or the new whole one, never a mixture. Failures raise
// RunTimeError with the classic error numbers, naming the folder.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// A file of the folder: its path inside it ("stagioni/a-2024-25.html") and its bytes.
using FolderFile = std::pair<std::string, std::string>;

// path must not exist yet, be an empty folder, or be a folder written here before
// (it holds the file named marker, which files must hold first): a data folder, a
// file, a device or a folder of other things is refused and left as it was. The
// folder replaced is removed once the new one is in its place. The folder is built as
// path.tmp.PID; such folders of processes that are gone (a write killed) are removed
// by the next write to path.
void WriteOutsideFolder(const std::string& path, const std::vector<FolderFile>& files, const std::string& marker,
                        const std::string& place);

}  // namespace platform
