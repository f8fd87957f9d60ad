#include "platform/run_time_error.h"

#include <cerrno>
#include <utility>

namespace platform {

RunTimeError::RunTimeError(int code, std::string place, std::string reason)
    : std::runtime_error("Runtime error " + std::to_string(code) + " at " + place + ": " + reason),
      code_(code),
      place_(std::move(place)),
      reason_(std::move(reason)) {}

int RunTimeErrorOf(FileStep step, int error) {
  switch (error) {
    case ENOENT: return step == FileStep::Open ? kFileNotFound : kPathNotFound;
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
    default: return step == FileStep::Open || step == FileStep::Read ? kDiskReadError : kDiskWriteError;
  }
}

}  // namespace platform
