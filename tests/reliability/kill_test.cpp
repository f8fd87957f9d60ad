// The kill harness over each step that writes (creation of a championship,
// calendar entry, results entry, correction, penalties): a few kills each here;
// scripts/kill-harness runs many (TABELLON_KILLS_PER_STEP, TABELLON_KILL_SEED).

#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>

#include "reliability/kill_harness.h"

namespace reliability {
namespace {

long Setting(const char* name, long fallback) {
  const char* value = std::getenv(name);
  return value && *value ? std::strtol(value, nullptr, 10) : fallback;
}

TEST(KillHarness, EveryFileIsAsBeforeOrAsAfterTheStepAndEveryChampionshipReads) {
  const int perStep = static_cast<int>(Setting("TABELLON_KILLS_PER_STEP", 6));
  std::mt19937 random(static_cast<unsigned>(Setting("TABELLON_KILL_SEED", 1)));
  int kills = 0;
  for (const KillStep& step : KillSteps()) {
    KillTally tally;
    try {
      tally = KillDuring(step, perStep, random, TABELLON_BINARY);
    } catch (const TracingUnavailable&) {
      GTEST_SKIP() << "ptrace is not allowed here";
    }
    kills += tally.kills;
    std::cout << "kill harness, " << step.name << ": " << Describe(tally) << "\n";
    for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
    EXPECT_GT(tally.stopsInStep, 0) << step.name;
  }
  std::cout << "kill harness: " << kills << " kills in all\n";
}

}  // namespace
}  // namespace reliability

namespace reliability {
namespace {

TEST(KillHarness, TwoProgramsOnOneFolderLoseNoConfirmedStepAndLeaveSoundAgreeingFiles) {
  const int runs = static_cast<int>(Setting("TABELLON_PAIR_RUNS", 4));
  std::mt19937 random(static_cast<unsigned>(Setting("TABELLON_KILL_SEED", 1)));
  int total = 0;
  for (const auto& pair : PairSteps()) {
    const PairTally tally = KillDuringPair(pair, runs, random, TABELLON_BINARY);
    total += tally.runs;
    std::cout << "kill harness, two programs, " << pair.first.name << " beside " << pair.second.name << ": "
              << Describe(tally) << "\n";
    for (const std::string& fault : tally.faults) ADD_FAILURE() << fault;
    // Each pair meets both outcomes the lock must handle.
    EXPECT_GT(tally.oneRefused, 0) << pair.first.name << " beside " << pair.second.name;
    EXPECT_GT(tally.killedHolder, 0) << pair.first.name << " beside " << pair.second.name;
  }
  std::cout << "kill harness, two programs: " << total << " runs in all\n";
}

}  // namespace
}  // namespace reliability
