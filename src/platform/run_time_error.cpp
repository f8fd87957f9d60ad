#include "platform/run_time_error.h"

#include <utility>

namespace platform {

RunTimeError::RunTimeError(int code, std::string place, std::string reason)
    : std::runtime_error("Runtime error " + std::to_string(code) + " at " + place + ": " + reason),
      code_(code),
      place_(std::move(place)),
      reason_(std::move(reason)) {}

}  // namespace platform
