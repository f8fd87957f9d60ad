// The import and export commands, in this process: importing each shared real
// season against the durable writes it makes, done bare in the same run (the fsync
// floor), and a season exported as the web page. The table rows go to bench/run.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <stdexcept>
#include <string>
#include <vector>

#include "interchange/interchange_command.h"
#include "platform/folder_lock.h"
#include "platform/record_file.h"

#include "bare_writes.h"
#include "scratch_dir.h"
#include "table_row.h"
#include "timing.h"

namespace {

constexpr double kImportBudget = 1.5;
constexpr int kRounds = 31;
constexpr const char* kSeasons = TABELLON_SOURCE_DIR "/tests/data/openfootball-italy/";

using bench::Median;
using bench::SecondsSince;
using bench::SteadyClock;

platform::DurableWriteTally operator-(const platform::DurableWriteTally& a, const platform::DurableWriteTally& b) {
  return {a.files - b.files, a.bytes - b.bytes, a.folderFlushes - b.folderFlushes};
}

interchange::CommandResult Run(const std::vector<std::string>& arguments, const std::string& folder) {
  platform::SetDataDirectory(folder);
  const interchange::CommandResult result = interchange::RunInterchangeCommand(arguments);
  platform::ReleaseDataFolder();
  if (result.status != 0) {
    throw std::runtime_error(arguments[0] + " failed: " + (result.errors.empty() ? "" : result.errors.front()));
  }
  return result;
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
    bench::WriteImportBare(bareDir.path(), {writes.files, writes.bytes, writes.folderFlushes});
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
