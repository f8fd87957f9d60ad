// A key script cannot hear the low tone or read the hint line: each key the program
// refuses is told on standard error with its place in the script, through a pipe as
// from a file, and --strict ends the run at the first one with status 65.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/program_process.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ProcessEnd;
using testing_support::ProcessRun;
using testing_support::RunProgramProcess;
using testing_support::ScratchDir;

ProcessEnd RunScript(const std::string& folder, const std::string& keys, bool piped, bool strict) {
  ScratchDir scriptDir;
  ProcessRun run;
  run.workDir = folder;
  run.args = {"--display=headless", "--clock=1998-09-13"};
  if (strict) run.args.push_back("--strict");
  if (piped) {
    run.args.insert(run.args.end(), {"--keys", "-"});
    run.input = keys;
  } else {
    testing_support::WriteFileBytes(scriptDir.file("keys"), keys);
    run.args.insert(run.args.end(), {"--keys", scriptDir.file("keys")});
  }
  return RunProgramProcess(run);
}

// In an empty folder the first start makes 1998/99 with clubs named SQUADRA 1 to 18:
// no club begins with I or M, the match field takes no digit and only a known club
// before its '-', and LEFT does nothing in a field.
const char* const kMatchOfNoClubs =
    "\"1\" \"3\" \"1\" ENTER\n"
    "\"INTER-MILAN\" ENTER \"2-1\" ENTER   # and so on\n"
    "\"S\" \"1\" LEFT\n";

TEST(RefusedKeys, EachIsToldWithItsPlaceAndTheRunGoesOn) {
  const std::string told =
      "tabellon: key 'I' refused at line 2, token 1: nessuna squadra comincia con I\n"
      "tabellon: key 'N' refused at line 2, token 1 (its key 2): nessuna squadra comincia con N\n"
      "tabellon: key 'T' refused at line 2, token 1 (its key 3): nessuna squadra comincia con T\n"
      "tabellon: key 'E' refused at line 2, token 1 (its key 4): nessuna squadra comincia con E\n"
      "tabellon: key 'R' refused at line 2, token 1 (its key 5): nessuna squadra comincia con R\n"
      "tabellon: key '-' refused at line 2, token 1 (its key 6): it did nothing\n"
      "tabellon: key 'M' refused at line 2, token 1 (its key 7): nessuna squadra comincia con M\n"
      "tabellon: key 'I' refused at line 2, token 1 (its key 8): nessuna squadra comincia con I\n"
      "tabellon: key 'L' refused at line 2, token 1 (its key 9): nessuna squadra comincia con L\n"
      "tabellon: key 'A' refused at line 2, token 1 (its key 10): nessuna squadra comincia con A\n"
      "tabellon: key 'N' refused at line 2, token 1 (its key 11): nessuna squadra comincia con N\n"
      "tabellon: key ENTER refused at line 2, token 2: scrivi la partita come CASA-OSPITE\n"
      "tabellon: key '2' refused at line 2, token 3: it did nothing\n"
      "tabellon: key '-' refused at line 2, token 3 (its key 2): it did nothing\n"
      "tabellon: key '1' refused at line 2, token 3 (its key 3): it did nothing\n"
      "tabellon: key ENTER refused at line 2, token 4: scrivi la partita come CASA-OSPITE\n"
      "tabellon: key '1' refused at line 3, token 2: it did nothing\n"
      "tabellon: key LEFT refused at line 3, token 3: it did nothing\n";
  for (const bool piped : {false, true}) {
    SCOPED_TRACE(piped ? "piped" : "file");
    ScratchDir folder;
    const ProcessEnd end = RunScript(folder.path(), kMatchOfNoClubs, piped, false);
    ASSERT_FALSE(end.hung);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.err, told);
    EXPECT_NE(end.out.find("GIORNATA"), std::string::npos) << "the final screen: the matchday still open";
  }
}

TEST(RefusedKeys, StrictEndsTheRunAtTheFirstWithItsOwnStatus) {
  for (const bool piped : {false, true}) {
    SCOPED_TRACE(piped ? "piped" : "file");
    ScratchDir folder;
    const ProcessEnd end = RunScript(folder.path(), kMatchOfNoClubs, piped, true);
    ASSERT_FALSE(end.hung);
    EXPECT_EQ(end.status, 65);
    EXPECT_EQ(end.err, "tabellon: key 'I' refused at line 2, token 1: nessuna squadra comincia con I (--strict)\n");
    EXPECT_EQ(end.out, "") << "no final screen: the keys did not run out";
  }
}

// Keys the screens take are not told, and --strict lets the run end as the keys run out;
// an extended key refused is named as the script names it.
TEST(RefusedKeys, KeysTakenAreNotToldAndExtendedKeysAreNamed) {
  ScratchDir folder;
  const ProcessEnd taken = RunScript(folder.path(), "\"1\" \"1\" \"0\" DOWN UP\n", false, true);
  EXPECT_EQ(taken.status, 0) << taken.err;
  EXPECT_EQ(taken.err, "");
  const ProcessEnd refused = RunScript(folder.path(), "\"1\"\n  UP EXT:200 \"X\"\n", true, false);
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.err,
            "tabellon: key UP refused at line 2, token 1: it did nothing\n"
            "tabellon: key EXT:200 refused at line 2, token 2: it did nothing\n"
            "tabellon: key 'X' refused at line 2, token 3: it did nothing\n");
}

// The program's own runs record no tones; a key answered by the low tone alone is still told as such.
TEST(RefusedKeys, AKeyAnsweredByTheLowToneAloneIsToldSo) {
  for (const bool piped : {false, true}) {
    SCOPED_TRACE(piped ? "piped" : "file");
    ScratchDir folder;
    // At the menu of the only season there is no season before or after it.
    const ProcessEnd end = RunScript(folder.path(), "\"1\" RIGHT LEFT\n", piped, false);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.err,
              "tabellon: key RIGHT refused at line 1, token 2: the low tone\n"
              "tabellon: key LEFT refused at line 1, token 3: the low tone\n");
  }
}

TEST(RefusedKeys, StrictGoesWithTheHeadlessDisplayOnly) {
  ProcessRun run;
  run.args = {"--display=terminal", "--strict"};
  const ProcessEnd end = RunProgramProcess(run);
  EXPECT_EQ(end.status, 2);
  EXPECT_EQ(end.err, "tabellon: --keys, --dump, --clock and --strict go with --display=headless\n");
}

}  // namespace
