#pragma once
// The new file of one name of a change of the data folder, inside the platform: written
// beside its name under a name of this process's own, flushed to disk, then renamed over
// it or removed. atomic_change.cpp alone puts these steps together.

#include <cstdint>
#include <string>
#include <vector>

#include "platform/data_folder.h"

namespace platform {

// The temporary file's name of path: NAME.tmp.PID.
std::string TemporaryOf(const std::string& path);
// Writes bytes to the temporary file of path and flushes it to disk; path is not touched.
FileOutcome PrepareReplacement(const std::string& path, const std::vector<uint8_t>& bytes);
// Renames the prepared temporary file over path (removing it when that fails).
FileOutcome CommitReplacement(const std::string& path);
// Removes a prepared temporary file that is not to be put in place.
void DiscardReplacement(const std::string& path);
// Makes the renames in the data folder durable.
void FlushDataDirectory();

}  // namespace platform
