#pragma once
// The whole of a buffer written to a file: write() may take only part of it, or be
// interrupted by a signal, and goes on from there until all is written.

#include <cstddef>

namespace platform {

// Writes size bytes from data to fd; 0 once all are written, else the errno of the
// write that failed (part of the bytes may be in the file).
int WriteWhole(int fd, const void* data, std::size_t size);

}  // namespace platform
