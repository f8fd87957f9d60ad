#include "platform/outside_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "platform/record_file.h"

namespace platform {

namespace {

int ReadErrorCode(int error) {
  switch (error) {
    case ENOENT: return kFileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EISDIR: return kAccessDenied;
    default: return kDiskReadError;
  }
}

int WriteErrorCode(int error) {
  switch (error) {
    case ENOENT:
    case ENOTDIR:
    case ENAMETOOLONG:
    case ELOOP: return kPathNotFound;
    case EMFILE:
    case ENFILE: return kTooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EISDIR:
    case ETXTBSY: return kAccessDenied;
    default: return kDiskWriteError;
  }
}

[[noreturn]] void Fail(int code, const std::string& place, const std::string& path, const std::string& step,
                       int error) {
  throw RunTimeError(code, place, path + ": " + step + ": " + std::strerror(error));
}

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : path.substr(0, slash);
}

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  int release() {
    const int fd = fd_;
    fd_ = -1;
    return fd;
  }

 private:
  int fd_;
};

}  // namespace

std::string ReadOutsideFile(const std::string& path, const std::string& place) {
  Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK));
  if (file.get() < 0) Fail(ReadErrorCode(errno), place, path, "open", errno);
  struct stat info {};
  if (::fstat(file.get(), &info) != 0) Fail(kDiskReadError, place, path, "stat", errno);
  if (!S_ISREG(info.st_mode)) throw RunTimeError(kAccessDenied, place, path + ": not a regular file");
  if (static_cast<std::size_t>(info.st_size) > kMaxOutsideFileBytes) {
    throw RunTimeError(kDiskReadError, place, path + ": larger than 16 MiB, not a season file");
  }
  std::string bytes;
  std::vector<char> buffer(1 << 16);
  for (;;) {
    const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) Fail(kDiskReadError, place, path, "read", errno);
    if (got == 0) break;
    bytes.append(buffer.data(), static_cast<std::size_t>(got));
    if (bytes.size() > kMaxOutsideFileBytes) {
      throw RunTimeError(kDiskReadError, place, path + ": larger than 16 MiB, not a season file");
    }
  }
  return bytes;
}

void WriteOutsideFile(const std::string& path, const std::string& bytes, const std::string& place) {
  struct stat existing {};
  if (::stat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    throw RunTimeError(kAccessDenied, place, path + ": a folder, not a file");
  }
  std::string temporary = path + ".XXXXXX";
  Descriptor file(::mkstemp(temporary.data()));
  if (file.get() < 0) Fail(WriteErrorCode(errno), place, path, "create", errno);
  const auto removeTemporary = [&] { ::unlink(temporary.c_str()); };
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(file.get(), bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) {
      const int error = errno;
      removeTemporary();
      Fail(WriteErrorCode(error), place, path, "write", error);
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (::fchmod(file.get(), 0644) != 0 || ::fsync(file.get()) != 0) {
    const int error = errno;
    removeTemporary();
    Fail(WriteErrorCode(error), place, path, "flush", error);
  }
  if (::close(file.release()) != 0) {
    const int error = errno;
    removeTemporary();
    Fail(WriteErrorCode(error), place, path, "close", error);
  }
  if (::rename(temporary.c_str(), path.c_str()) != 0) {
    const int error = errno;
    removeTemporary();
    Fail(WriteErrorCode(error), place, path, "rename", error);
  }
  Descriptor folder(::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (folder.get() >= 0) ::fsync(folder.get());
}

}  // namespace platform
