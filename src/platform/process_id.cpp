#include "platform/process_id.h"

#include <signal.h>
#include <sys/types.h>

#include <cerrno>
#include <limits>

namespace platform {

bool ProcessRunning(long pid) {
  if (pid <= 0 || pid > std::numeric_limits<pid_t>::max()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH;
}

}  // namespace platform
