// The program killed at any moment while it stores a results entry or a
// correction: both files stay readable, each as it was before the step that
// was running or as that step left it; and a write that fails stores nothing. The real binary runs on the headless
// display in a scratch folder, fed through a pipe; once it waits at the
// confirmation it gets "S" and is killed (SIGKILL) after a delay that sweeps
// the time it needs to store everything.

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "entry/matchday_fixture.h"
#include "entry/matchday_run.h"
#include "platform/record_file.h"
#include "store/fixtures.h"
#include "store/season.h"
#include "store/store_operations.h"
#include "support/championship_fixture.h"
#include "support/expected_screen.h"
#include "support/headless_run.h"

namespace {

using namespace testing_support;
using Clock = std::chrono::steady_clock;

const char* kClock = "--clock=1998-10-15T10:00:00";
constexpr auto kCopyAll = std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing;

struct Files {
  std::string standings;
  std::string fixtures;
  bool operator==(const Files&) const = default;
};

Files Read(const std::string& dir) { return {ReadFileBytes(dir + "/CLAS9899.A"), ReadFileBytes(dir + "/GARE9899.A")}; }

// The newest text snapshot of the dump folder (empty when there is none).
std::string LatestSnapshot(const std::string& dumpDir) {
  std::string newest;
  for (const auto& entry : std::filesystem::directory_iterator(dumpDir)) {
    const std::string name = entry.path().filename().string();
    if (entry.path().extension() == ".txt" && name > newest) newest = name;
  }
  return newest.empty() ? "" : ReadFileBytes(dumpDir + "/" + newest);
}

// The binary, started in the data folder, reading its keys from a pipe.
class RunningProgram {
 public:
  RunningProgram(const std::string& dataDir, const std::string& dumpDir) {
    int fds[2];
    if (::pipe(fds) != 0) throw std::runtime_error("pipe");
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(fds[0], 0);
      ::close(fds[0]);
      ::close(fds[1]);
      const int null = ::open("/dev/null", O_WRONLY);
      ::dup2(null, 1);
      ::dup2(null, 2);
      if (::chdir(dataDir.c_str()) != 0) ::_exit(126);
      const std::string dump = "--dump=" + dumpDir;
      ::execl(TABELLON_BINARY, "tabellon", "--display=headless", "--keys", "-", dump.c_str(), kClock, nullptr);
      ::_exit(127);
    }
    ::close(fds[0]);
    keys_ = fds[1];
  }
  ~RunningProgram() {
    if (keys_ >= 0) ::close(keys_);
    if (pid_ > 0) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }

  void Type(const std::string& line) {
    const std::string text = line + "\n";
    ASSERT_EQ(::write(keys_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  void Kill() {
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  int keys_ = -1;
};

bool WaitForScreen(const std::string& dumpDir, const std::string& screen, bool equal) {
  const auto deadline = Clock::now() + std::chrono::seconds(60);
  while (Clock::now() < deadline) {
    const std::string latest = LatestSnapshot(dumpDir);
    if (!latest.empty() && (latest == screen) == equal) return true;
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return false;
}

// Both files load through the store: the standings file and every fixture record.
void ExpectReadable(const std::string& dir) {
  platform::SetDataDirectory(dir);
  store::Season season = store::SeasonOf(1, "9899", 0);
  EXPECT_NO_THROW({
    store::LoadStandings(season);
    const store::Fixtures fixtures(season, "test");
    for (int d = 1; d <= 34; ++d) {
      for (int m = 1; m <= 9; ++m) fixtures.Match(d, m);
    }
  });
}

struct Scenario {
  std::string keys;     // from the title screen to the confirmation
  int returnLegDay;     // the return leg the step generates (0: none)
};

// Kills the program at delays that sweep the time it takes to store, and checks each outcome.
void KillWhileStoring(const Scenario& scenario, int resultDays) {
  ScratchDir before;
  MakeSerieA(before.path(), 5, resultDays);
  const Files old = Read(before.path());

  // What the whole step leaves, and the screen at which it waits for the "S".
  ScratchDir done;
  std::filesystem::copy(before.path(), done.path(), kCopyAll);
  // The dumps hold the 25 rows, without the cursor line.
  const std::string confirmation = testing_support::RowsOf(RunMatchday(scenario.keys, done.path()).screen);
  ASSERT_NE(confirmation.find("CONFERMI ? (S/N)"), std::string::npos);
  RunMatchday(scenario.keys + " \"S\"", done.path());
  const Files finished = Read(done.path());
  ASSERT_NE(finished.standings, old.standings);
  ASSERT_NE(finished.fixtures, old.fixtures);
  // Starts the program on a copy of the files, brings it to the confirmation and answers "S";
  // then either kills it after delayMs or lets it finish and returns how long storing took.
  auto answer = [&](const std::string& dataDir, double delayMs, bool kill) {
    ScratchDir dump;
    std::filesystem::copy(before.path(), dataDir, kCopyAll);
    RunningProgram program(dataDir, dump.path());
    program.Type(scenario.keys);
    EXPECT_TRUE(WaitForScreen(dump.path(), confirmation, true));
    const auto start = Clock::now();
    program.Type("\"S\"");
    if (kill) {
      std::this_thread::sleep_until(start + std::chrono::duration<double, std::milli>(delayMs));
      program.Kill();
      return 0.0;
    }
    EXPECT_TRUE(WaitForScreen(dump.path(), confirmation, false));
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
  };

  // The time from the "S" to the main menu of an undisturbed run.
  ScratchDir undisturbed;
  const double window = answer(undisturbed.path(), 0, false);
  EXPECT_EQ(Read(undisturbed.path()), finished);

  std::map<std::string, int> seen;
  const int trials = 16;
  for (int k = 0; k < trials; ++k) {
    const double delay = window * 1.25 * k / (trials - 1);
    SCOPED_TRACE("killed " + std::to_string(delay) + " ms after the S");
    ScratchDir data;
    answer(data.path(), delay, true);
    ExpectReadable(data.path());
    const Files now = Read(data.path());
    const bool standingsOld = now.standings == old.standings;
    const bool standingsNew = now.standings == finished.standings;
    const bool fixturesOld = now.fixtures == old.fixtures;
    const bool fixturesNew = now.fixtures == finished.fixtures;
    EXPECT_TRUE(standingsOld || standingsNew);
    // The matchday, its return leg and the standings are one change: the fixtures
    // file never holds the matchday without its return leg, and it is put in place
    // a moment before the standings file, never after.
    EXPECT_TRUE(fixturesOld || fixturesNew);
    if (standingsNew) {
      EXPECT_TRUE(fixturesNew);
    }
    ++seen[std::string(fixturesOld ? "fixtures before" : fixturesNew ? "fixtures after" : "fixtures other") + ", " +
           (standingsOld ? "standings before" : "standings after")];
  }
  std::cout << "storing took " << window << " ms; outcomes of " << trials << " kills:";
  for (const auto& [outcome, count] : seen) std::cout << " [" << outcome << "] " << count;
  std::cout << "\n";
}

TEST(KilledWhileStoring, AResultsEntryThatAlsoTypesTheCalendarAndMakesTheReturnLeg) {
  std::string keys = "\"1\" \"3\" \"6\" ENTER";
  const std::vector<Pairing> day = FirstLegDay(SerieANames(), 6);
  for (int m = 0; m < 9; ++m) keys += TypedMatches({day[m]}) + TypedScores({StoredScore(6, m + 1)});
  KillWhileStoring({keys, 23}, 5);
}

TEST(KilledWhileStoring, ACorrection) {
  KillWhileStoring({"\"1\" \"6\" \"3\" ENTER \"N\" \"4\" ENTER \"0-4\" ENTER", 0}, 5);
}

// When the standings file cannot be written, the results of the matchday are not
// stored either: the two files are one change. A folder where the standings'
// temporary file would go makes that write fail (for root as for anyone).
TEST(StoringAMatchday, AStandingsFileThatCannotBeWrittenLeavesTheFixturesFileAsItWas) {
  std::string typedDay = "\"1\" \"3\" \"6\" ENTER";
  const std::vector<Pairing> day = FirstLegDay(SerieANames(), 6);
  for (int m = 0; m < 9; ++m) typedDay += TypedMatches({day[m]}) + TypedScores({StoredScore(6, m + 1)});
  const struct {
    const char* name;
    int calendarDays;
    std::string keys;
  } cases[] = {
      {"results entry", 6, "\"1\" \"3\" \"6\" ENTER" + TypedScores(std::vector<std::string>(9, "1-0")) + " \"S\""},
      {"results entry typing the calendar and its return leg", 5, typedDay + " \"S\""},
      {"correction", 5, "\"1\" \"6\" \"3\" ENTER \"N\" \"4\" ENTER \"0-4\" ENTER \"S\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir data;
    MakeSerieA(data.path(), c.calendarDays, 5);
    const Files old = Read(data.path());
    // A folder at the standings file's temporary name: the second file of the change cannot be prepared.
    const std::string temporary = "CLAS9899.A.tmp." + std::to_string(::getpid());
    std::filesystem::create_directory(data.file(temporary));
    const RunResult run = RunMatchday(c.keys, data.path());
    EXPECT_EQ(run.end, RunResult::End::RunTimeError);
    EXPECT_NE(run.errorText.find(temporary + ": a folder stands at its name"), std::string::npos) << run.errorText;
    std::filesystem::remove(data.file(temporary));
    EXPECT_TRUE(Read(data.path()) == old);
    EXPECT_FALSE(std::filesystem::exists(data.file("GARE9899.A.tmp." + std::to_string(::getpid()))));
  }
}

}  // namespace
