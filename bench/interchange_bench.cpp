// The import and export commands, in this process: importing each shared real
// season against the durable writes it makes, done bare in the same run (the fsync
// floor), and a season exported as the web page. The table rows go to bench/run.

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "interchange/interchange_command.h"
#include "platform/folder_lock.h"
#include "platform/record_file.h"
#include "scratch_dir.h"
#include "table_row.h"

namespace {

constexpr double kImportBudget = 1.5;
constexpr int kRounds = 31;
constexpr const char* kSeasons = TABELLON_SOURCE_DIR "/tests/data/openfootball-italy/";

using SteadyClock = std::chrono::steady_clock;

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

platform::DurableWriteTally operator-(const platform::DurableWriteTally& a, const platform::DurableWriteTally& b) {
  return {a.files - b.files, a.bytes - b.bytes, a.folderFlushes - b.folderFlushes};
}

void Fail(const std::string& what) { throw std::runtime_error(what + ": " + std::strerror(errno)); }

interchange::CommandResult Run(const std::vector<std::string>& arguments, const std::string& folder) {
  platform::SetDataDirectory(folder);
  const interchange::CommandResult result = interchange::RunInterchangeCommand(arguments);
  platform::ReleaseDataFolder();
  if (result.status != 0) {
    throw std::runtime_error(arguments[0] + " failed: " + (result.errors.empty() ? "" : result.errors.front()));
  }
  return result;
}

void FlushFolder(const std::string& dir) {
  const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) Fail("open " + dir);
  ::fsync(fd);
  ::close(fd);
}

// The same writes as the import made, done bare, in the same order: its files' bytes
// written to temporary files and flushed; where the import flushed the folder twice, its
// last file is the list of the renames (a change of several files), which goes in place
// and is flushed before the other renames, and is removed once they are flushed too.
void WriteBare(const std::string& dir, const platform::DurableWriteTally& writes) {
  const std::vector<char> bytes(writes.bytes / writes.files, 'x');
  std::vector<std::string> paths;
  for (std::size_t k = 0; k < writes.files; ++k) {
    const std::string path = dir + "/FILE" + std::to_string(k), temporary = path + ".tmp";
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) Fail("open " + temporary);
    if (::write(fd, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) Fail("write " + temporary);
    if (::fsync(fd) != 0) Fail("fsync " + temporary);
    ::close(fd);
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

struct ImportFigures {
  double importMs = 0, bareMs = 0, ratio = 0;
  std::size_t files = 0, bytes = 0;
};

// Round after round, the import into a new folder and then its writes done bare,
// so that both meet the disk in the same state; the figure is the median ratio.
ImportFigures MeasureImport(const std::string& file) {
  std::vector<double> imports, bares, ratios;
  platform::DurableWriteTally writes;
  for (int round = 0; round < kRounds; ++round) {
    bench::ScratchDir importDir, bareDir;
    // A folder the program has been used in holds its lock file already, flushed to disk.
    platform::SetDataDirectory(importDir.path());
    platform::LockDataFolder();
    platform::ReleaseDataFolder();
    const platform::DurableWriteTally before = platform::DurableWrites();
    auto start = SteadyClock::now();
    Run({"import", kSeasons + file}, importDir.path());
    const double imported = SecondsSince(start);
    writes = platform::DurableWrites() - before;
    start = SteadyClock::now();
    WriteBare(bareDir.path(), writes);
    const double bare = SecondsSince(start);
    imports.push_back(imported);
    bares.push_back(bare);
    ratios.push_back(imported / bare);
  }
  return {Median(imports) * 1e3, Median(bares) * 1e3, Median(ratios), writes.files, writes.bytes};
}

double MeasureHtmlExport() {
  bench::ScratchDir dir;
  Run({"import", std::string(kSeasons) + "2024-25_1-seriea.txt"}, dir.path());
  std::vector<double> times;
  std::size_t bytes = 0;
  for (int round = 0; round < kRounds; ++round) {
    const auto start = SteadyClock::now();
    bytes = Run({"export", "season", "--format", "html"}, dir.path()).output.size();
    times.push_back(SecondsSince(start));
  }
  if (bytes < 10000) throw std::runtime_error("the page is too small");
  return Median(times) * 1e3;
}

}  // namespace

int main() {
  try {
    // The 22-club season is refused (nothing written), so it has no writes to weigh.
    for (const char* file : {"2024-25_1-seriea.txt", "2024-25_2-serieb.txt", "2025-26_1-seriea.txt",
                             "2025-26_2-serieb.txt"}) {
      const ImportFigures f = MeasureImport(file);
      bench::PrintRow(std::string("import ") + file + " / its durable writes done bare",
                      bench::Format("%.2f x (%.2f ms / %.2f ms, %zu writes, %zu bytes)", f.ratio, f.importMs,
                                    f.bareMs, f.files, f.bytes),
                      bench::Format("<= %.1f x", kImportBudget), f.ratio <= kImportBudget);
    }
    const double htmlMs = MeasureHtmlExport();
    bench::PrintRow("export season --format html (Serie A 2024/25, in-process)", bench::Format("%.2f ms", htmlMs),
                    "shown", "info");
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tabellon_interchange_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
