#pragma once
// The system calls of the bare writes that the benchmarks set beside the program's own:
// each failure ends the benchmark with the call and the system's reason.

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

[[noreturn]] inline void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

// A new file at path holding bytes, flushed to the disk and closed.
inline void WriteFlushed(const std::string& path, const std::vector<char>& bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
  if (fd < 0) Fail("open " + path);
  if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) Fail("write " + path);
  if (::fsync(fd) != 0) Fail("fsync " + path);
  ::close(fd);
}

inline void FlushFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("open " + dir);
  ::fsync(fd);
  ::close(fd);
}

}  // namespace bench
