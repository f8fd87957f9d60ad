// Export over a folder where a change of the championship's two files was cut short
// between its renames (the list of renames still there): the real program reads the
// new pair whole, completing the change where it may take the folder, and never mixes
// the new standings with the old results.

#include <fcntl.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <string>

#include "platform/folder_lock.h"
#include "reliability/championship_invariants.h"
#include "reliability/live_program.h"
#include "reliability/season_data.h"
#include "support/program_process.h"

namespace reliability {
namespace {

// Matchday 13 of Serie A 1998/99 typed and confirmed: the standings and the fixtures change together.
std::string ResultsConfirmed() {
  std::string keys = "\"1\" \"3\" \"13\" ENTER";
  for (int m = 0; m < 9; ++m) keys += " \"2-1\" ENTER";
  return keys + " \"S\"";
}

testing_support::ProcessEnd ExportSeason(const std::string& folder) {
  testing_support::ProcessRun run;
  run.args = {"export", "season", "--season", "1998-1999"};
  run.workDir = folder;
  return testing_support::RunProgramProcess(run);
}

// The folder as a kill left it between the two renames: the new fixtures file in place, the
// old standings file beside it, the new one still at its temporary name, and the list.
void WriteCutShort(const std::string& folder, const FolderContents& before, const FolderContents& after) {
  testing_support::WriteFileBytes(folder + "/GARE9899.A", after.at("GARE9899.A"));
  testing_support::WriteFileBytes(folder + "/CLAS9899.A", before.at("CLAS9899.A"));
  testing_support::WriteFileBytes(folder + "/CLAS9899.A.tmp.31337", after.at("CLAS9899.A"));
  testing_support::WriteFileBytes(folder + "/.tabellon.pending",
                                  "GARE9899.A.tmp.31337\tGARE9899.A\nCLAS9899.A.tmp.31337\tCLAS9899.A\n");
}

class UnfinishedChange : public ::testing::Test {
 protected:
  void SetUp() override {
    WriteStandardFolder(newPair.path());
    before = ReadFolder(newPair.path());
    LiveProgram entry(TABELLON_BINARY, newPair.path(), ResultsConfirmed());
    entry.endKeys();
    ASSERT_TRUE(entry.waitForExit(20000));
    ASSERT_EQ(entry.status(), 0) << entry.errorOutput();
    after = ReadFolder(newPair.path());
    ASSERT_NE(after.at("CLAS9899.A"), before.at("CLAS9899.A"));
    const testing_support::ProcessEnd exported = ExportSeason(newPair.path());
    ASSERT_EQ(exported.status, 0) << exported.err;
    expected = exported.out;
    WriteCutShort(cut.path(), before, after);
  }

  testing_support::ScratchDir newPair, cut;
  FolderContents before, after;
  std::string expected;  // the export of the new pair, from a folder where the change was made whole
};

// Nobody holds the folder: export takes it, completes the change and says so.
TEST_F(UnfinishedChange, IsCompletedByAnExportThatCanTakeTheFolder) {
  const testing_support::ProcessEnd run = ExportSeason(cut.path());
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
  EXPECT_EQ(run.err, "tabellon export: a change of the data folder that was cut short was completed first\n");
  const FolderContents whole = {{"CLAS9899.A", after.at("CLAS9899.A")}, {"GARE9899.A", after.at("GARE9899.A")}};
  EXPECT_TRUE(ReadFolder(cut.path()) == whole) << "the change is made whole: the new pair, no list, no temporary";
}

// Another program holds the folder (here, this test process): export reads the pair as the
// change leaves it, says so, and moves nothing.
TEST_F(UnfinishedChange, IsReadAsItLeavesThePairWhenTheFolderIsHeld) {
  const FolderContents left = ReadFolder(cut.path());
  const int holder = ::open((cut.path() + "/" + platform::kFolderLockName).c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  ASSERT_GE(holder, 0);
  struct flock lock = {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  ASSERT_EQ(::fcntl(holder, F_OFD_SETLK, &lock), 0);
  const testing_support::ProcessEnd run = ExportSeason(cut.path());
  ::close(holder);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, expected);
  EXPECT_NE(run.err.find("tabellon export: a change of the data folder is not finished"), std::string::npos) << run.err;
  EXPECT_TRUE(ReadFolder(cut.path()) == left) << "a file was moved without the lock";
}

}  // namespace
}  // namespace reliability
