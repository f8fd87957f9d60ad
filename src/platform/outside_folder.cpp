#include "platform/outside_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "platform/run_time_error.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::string& place, const std::string& path, const std::string& step, int error) {
  throw RunTimeError(RunTimeErrorOf(FileStep::Write, error), place, path + ": " + step + ": " + std::strerror(error));
}

void FlushFolder(const std::string& path) {
  const int fd = ::open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// What stands at path: nothing, an empty folder, a folder written here before, or something else.
enum class Target { Missing, EmptyFolder, OurFolder, Other };

Target TargetAt(const std::string& path, const std::string& marker) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT ? Target::Missing : Target::Other;
  if (!S_ISDIR(info.st_mode)) return Target::Other;
  struct stat mark {};
  if (::lstat((path + "/" + marker).c_str(), &mark) == 0 && S_ISREG(mark.st_mode)) return Target::OurFolder;
  DIR* folder = ::opendir(path.c_str());
  if (!folder) return Target::Other;
  bool empty = true;
  while (const dirent* entry = ::readdir(folder)) {
    if (std::strcmp(entry->d_name, ".") != 0 && std::strcmp(entry->d_name, "..") != 0) empty = false;
  }
  ::closedir(folder);
  return empty ? Target::EmptyFolder : Target::Other;
}

void WriteFile(const std::string& path, const std::string& bytes, const std::string& place) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) Fail(place, path, "create", errno);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) {
      const int error = errno;
      ::close(fd);
      Fail(place, path, "write", error);
    }
    done += static_cast<std::size_t>(wrote);
  }
  if (::fchmod(fd, 0644) != 0 || ::fsync(fd) != 0) {
    const int error = errno;
    ::close(fd);
    Fail(place, path, "flush", error);
  }
  if (::close(fd) != 0) Fail(place, path, "close", errno);
}

void RemoveTree(const std::string& path) {
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
}

}  // namespace

void WriteOutsideFolder(const std::string& given, const std::vector<FolderFile>& files, const std::string& marker,
                        const std::string& place) {
  std::string path = given;
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  const Target target = TargetAt(path, marker);
  if (target == Target::Other) {
    throw RunTimeError(kAccessDenied, place,
                       path + ": not a folder this command wrote (give a new name, or an empty folder)");
  }
  const std::size_t slash = path.rfind('/');
  const std::string parent = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  std::string temporary = parent + "/." + name + ".XXXXXX";
  if (!::mkdtemp(temporary.data())) Fail(place, path, "create", errno);
  try {
    if (::chmod(temporary.c_str(), 0755) != 0) Fail(place, temporary, "chmod", errno);
    std::vector<std::string> folders{temporary};
    for (const FolderFile& file : files) {
      // Each file's folders are made as the list reaches them.
      for (std::size_t at = file.first.find('/'); at != std::string::npos; at = file.first.find('/', at + 1)) {
        const std::string folder = temporary + "/" + file.first.substr(0, at);
        if (::mkdir(folder.c_str(), 0755) == 0) {
          folders.push_back(folder);
        } else if (errno != EEXIST) {
          Fail(place, folder, "create", errno);
        }
      }
      WriteFile(temporary + "/" + file.first, file.second, place);
    }
    for (auto folder = folders.rbegin(); folder != folders.rend(); ++folder) FlushFolder(*folder);
    if (target == Target::Missing) {
      if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
        Fail(place, path, "rename", errno);
      }
    } else if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_EXCHANGE) != 0) {
      Fail(place, path, "rename", errno);
    }
  } catch (...) {
    RemoveTree(temporary);
    throw;
  }
  FlushFolder(parent);
  // After an exchange the temporary name holds the folder replaced.
  if (target != Target::Missing) RemoveTree(temporary);
}

}  // namespace platform
