#include "support/program_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "platform/core/child_process.h"

namespace testing_support {

namespace {

long NowMs() {
  timespec t{};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1000L + t.tv_nsec / 1000000L;
}

// The program as a lesser user can run it. A build under a folder only its owner may
// enter (a checkout in /root) cannot be run by nobody: the binary is then copied, once
// for the test run, into a folder of its own that everyone may enter. It needs nothing
// else from the build: its libraries and fonts are the system's.
class ReachableCopy {
 public:
  ReachableCopy() {
    std::string pattern = (std::filesystem::temp_directory_path() / "tabellon-binary-XXXXXX").string();
    if (!mkdtemp(pattern.data())) return;
    folder_ = pattern;
    std::error_code error;
    std::filesystem::permissions(folder_, std::filesystem::perms(0755), error);
    const std::string copy = folder_ + "/tabellon";
    if (!error && std::filesystem::copy_file(TABELLON_BINARY, copy, error) && !error) {
      std::filesystem::permissions(copy, std::filesystem::perms(0755), error);
      if (!error) binary_ = copy;
    }
  }
  ~ReachableCopy() {
    std::error_code ignored;
    if (!folder_.empty()) std::filesystem::remove_all(folder_, ignored);
  }
  ReachableCopy(const ReachableCopy&) = delete;
  ReachableCopy& operator=(const ReachableCopy&) = delete;
  // Empty when the copy could not be made: the run then fails as it would have.
  const std::string& binary() const { return binary_; }

 private:
  std::string folder_, binary_;
};

std::string BinaryFor(const ProcessRun& run) {
  if (!run.ordinaryUser || geteuid() != 0) return TABELLON_BINARY;
  static const ReachableCopy copy;
  return copy.binary().empty() ? TABELLON_BINARY : copy.binary();
}

}  // namespace

ProcessEnd RunProgramProcess(const ProcessRun& run) {
  ProcessEnd end;
  int in[2], out[2], err[2];
  if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return end;
  std::vector<std::string> argv = {BinaryFor(run)};
  argv.insert(argv.end(), run.args.begin(), run.args.end());
  const pid_t pid = fork();
  if (pid == 0) {
    if (!run.inputFile.empty()) {
      const int fd = open(run.inputFile.c_str(), O_RDONLY);
      if (fd < 0) _exit(127);
      dup2(fd, 0);
    } else {
      dup2(in[0], 0);
    }
    dup2(out[1], 1);
    dup2(err[1], 2);
    for (int fd : {in[0], in[1], out[0], out[1], err[0], err[1]}) close(fd);
    if (!run.workDir.empty() && chdir(run.workDir.c_str()) != 0) _exit(127);
    if (run.fileSizeLimit >= 0) LimitFileSize(run.fileSizeLimit);
    if (run.ordinaryUser) BecomeOrdinaryUser();
    if (!run.inheritEnvironment) clearenv();
    for (const std::string& variable : run.environment) putenv(strdup(variable.c_str()));
    std::vector<char*> args;
    for (std::string& a : argv) args.push_back(a.data());
    args.push_back(nullptr);
    execv(args[0], args.data());
    _exit(127);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  // The input goes in while the output comes out, so that neither pipe fills and blocks.
  std::size_t written = 0;
  if (!run.inputFile.empty() || run.input.empty()) {
    close(in[1]);
    in[1] = -1;
  } else {
    fcntl(in[1], F_SETFL, O_NONBLOCK);
  }
  signal(SIGPIPE, SIG_IGN);
  const long deadline = NowMs() + run.watchdogSeconds * 1000L;
  bool outOpen = true, errOpen = true;
  while (outOpen || errOpen) {
    const long left = deadline - NowMs();
    if (left <= 0) {
      end.hung = true;
      kill(pid, SIGKILL);
      break;
    }
    pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {in[1], POLLOUT, 0}};
    if (!outOpen) fds[0].fd = -1;
    if (!errOpen) fds[1].fd = -1;
    if (poll(fds, 3, static_cast<int>(left)) < 0) continue;
    char buffer[65536];
    for (int k = 0; k < 2; ++k) {
      if (!(fds[k].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      const ssize_t n = read(fds[k].fd, buffer, sizeof buffer);
      if (n > 0) (k == 0 ? end.out : end.err).append(buffer, static_cast<std::size_t>(n));
      else (k == 0 ? outOpen : errOpen) = false;
    }
    if (in[1] >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      const ssize_t n = write(in[1], run.input.data() + written, run.input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if (n < 0 || written == run.input.size()) {
        close(in[1]);
        in[1] = -1;
      }
    }
  }
  if (in[1] >= 0) close(in[1]);
  close(out[0]);
  close(err[0]);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (NowMs() >= deadline) {
      end.hung = true;
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      break;
    }
    usleep(5000);
  }
  end.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return end;
}

}  // namespace testing_support
