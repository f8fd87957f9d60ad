#pragma once
// The classic run-time errors: every failed file operation of the platform raises one,
// with the classic error number, the operation it happened in and why.

#include <stdexcept>
#include <string>

namespace platform {

enum RunTimeErrorCode {
  kFileNotFound = 2,
  kPathNotFound = 3,
  kTooManyOpenFiles = 4,
  kAccessDenied = 5,
  kDiskReadError = 100,
  kDiskWriteError = 101,
  kFileNotOpen = 103,
};

// A failed file operation. main() restores the display, prints
// "Runtime error N at PLACE: REASON" and exits with status N.
class RunTimeError : public std::runtime_error {
 public:
  RunTimeError(int code, std::string place, std::string reason);
  int code() const { return code_; }
  const std::string& place() const { return place_; }
  const std::string& reason() const { return reason_; }

 private:
  int code_;
  std::string place_;
  std::string reason_;
};

}  // namespace platform
