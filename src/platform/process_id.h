#pragma once
// Whether the process a file name was made by still runs: temporary names carry their
// process's id, and only those of processes that are gone may be removed.

namespace platform {

// True while a process of that id exists, whoever's it is: only "no such process" says
// it is gone, since a refusal or any other answer may hide a living writer. Never for 0
// or a negative id (those name process groups, no process of a file).
bool ProcessRunning(long pid);

}  // namespace platform
