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

// The durable writes of an import: how many files, their bytes in all, and the folder's flushes.
struct ImportWrites {
  std::size_t files = 0;
  std::size_t bytes = 0;
  std::size_t folderFlushes = 0;
};

// The same writes as an import makes, done bare, in the same order: its files' bytes
// written to temporary files and flushed; where the import flushed the folder twice, its
// last file is the list of the renames (a change of several files), which goes in place
// and is flushed before the other renames, and is removed once they are flushed too.
inline void WriteImportBare(const std::string& dir, const ImportWrites& writes) {
  if (writes.files == 0) return;
  const std::vector<char> bytes(writes.bytes / writes.files, 'x');
  std::vector<std::string> paths;
  for (std::size_t k = 0; k < writes.files; ++k) {
    const std::string path = dir + "/FILE" + std::to_string(k);
    WriteFlushed(path + ".tmp", bytes);
    paths.push_back(path);
  }
  const bool listed = writes.folderFlushes >= 2 && paths.size() > 1;
  const auto put = [&](const std::string& path) {
    if (::rename((path + ".tmp").c_str(), path.c_str()) != 0) Fail("rename " + path);
  };
  std::size_t flushes = 0;
  if (listed) {
    put(paths.back());
    FlushFolder(dir);
    ++flushes;
    paths.pop_back();
  }
  for (const std::string& path : paths) put(path);
  for (; flushes < writes.folderFlushes; ++flushes) FlushFolder(dir);
  if (listed && ::unlink((dir + "/FILE" + std::to_string(writes.files - 1)).c_str()) != 0) Fail("unlink");
}

}  // namespace bench
