// The folder's own names in the hands of the user: the lock file removed while a program
// runs, a hard link, a symbolic link or a special file at the program's names. The real
// program runs on a real folder; nothing of the user's is cut, and no save is lost silently.

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/folder_lock.h"
#include "reliability/championship_invariants.h"
#include "reliability/live_program.h"
#include "reliability/season_data.h"

namespace reliability {
namespace {

constexpr int kRefusedStatus = 75;
constexpr int kAccessDenied = 5;

// A penalty of 5 points to the third club of the table, left at its confirmation.
const std::string kPenaltyUpToConfirmation = "\"1\" \"7\" \"N\" \"3\" ENTER \"5\" ENTER";

// Matchday 13 of Serie A 1998/99 typed and confirmed: a save of the standings and the fixtures together.
std::string ResultsConfirmed() {
  std::string keys = "\"1\" \"3\" \"13\" ENTER";
  for (int m = 0; m < 9; ++m) keys += " \"2-1\" ENTER";
  return keys + " \"S\"";
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A "stale" lock file removed by hand while its program runs: a program started since is
// still refused, and the first one's next save is refused with its run-time error instead
// of being made beside whatever the second one might do.
TEST(LockFileRemoved, AProgramStartedSinceIsRefusedAndTheHoldersNextSaveToo) {
  testing_support::ScratchDir dir;
  WriteStandardFolder(dir.path());
  const FolderContents start = ReadFolder(dir.path());
  LiveProgram first(TABELLON_BINARY, dir.path(), kPenaltyUpToConfirmation);
  ASSERT_TRUE(WaitForFolderLock(dir.path(), 20000)) << first.errorOutput();
  ASSERT_EQ(::unlink(dir.file(platform::kFolderLockName).c_str()), 0);

  LiveProgram second(TABELLON_BINARY, dir.path(), ResultsConfirmed());
  second.endKeys();
  ASSERT_TRUE(second.waitForExit(20000));
  EXPECT_EQ(second.status(), kRefusedStatus) << second.errorOutput();
  EXPECT_TRUE(Contains(second.errorOutput(), " is in use by ")) << second.errorOutput();
  EXPECT_TRUE(ReadFolder(dir.path()) == start) << "the second program changed a file";

  first.type("\"S\"");
  first.endKeys();
  ASSERT_TRUE(first.waitForExit(20000));
  EXPECT_EQ(first.status(), kAccessDenied) << first.errorOutput();
  EXPECT_TRUE(Contains(first.errorOutput(), ".tabellon.lock: the lock file was removed or replaced"))
      << first.errorOutput();
  EXPECT_TRUE(ReadFolder(dir.path()) == start) << "a save went through without the lock";
}

// What the user left at one of the program's own names, and what a save must then say.
struct Planted {
  const char* name;
  std::function<void(const testing_support::ScratchDir&)> plant;
  std::string keys;
  std::string message;  // in the run-time error's line
};

// The program's names taken by something of the user's: the save is refused with a line
// that says what stands there and what to do, nothing of the folder changes, and the
// user's file behind a link keeps every byte.
TEST(ProgramsOwnNames, TakenByTheUserRefuseTheSaveAndCutNothing) {
  const std::string precious = "my notes, not a lock file\n";
  const Planted cases[] = {
      {"HardLinkAtTheLock",
       [&](const testing_support::ScratchDir& dir) {
         testing_support::WriteFileBytes(dir.file("notes.txt"), precious);
         ASSERT_EQ(::link(dir.file("notes.txt").c_str(), dir.file(platform::kFolderLockName).c_str()), 0);
       },
       kPenaltyUpToConfirmation + " \"S\"", ".tabellon.lock: the file has other names (a hard link to another file): remove"},
      {"SymbolicLinkAtTheLock",
       [&](const testing_support::ScratchDir& dir) {
         testing_support::WriteFileBytes(dir.file("notes.txt"), precious);
         ASSERT_EQ(::symlink("notes.txt", dir.file(platform::kFolderLockName).c_str()), 0);
       },
       kPenaltyUpToConfirmation + " \"S\"", ".tabellon.lock: a symbolic link stands at the name of the lock file: remove it"},
      {"FolderAtTheListOfRenames",
       [&](const testing_support::ScratchDir& dir) {
         testing_support::WriteFileBytes(dir.file("notes.txt"), precious);
         ASSERT_EQ(::mkdir(dir.file(".tabellon.pending").c_str(), 0755), 0);
       },
       ResultsConfirmed(), ".tabellon.pending: a folder stands at this name of the program's: remove it"},
      {"FifoAtTheListOfRenames",
       [&](const testing_support::ScratchDir& dir) {
         testing_support::WriteFileBytes(dir.file("notes.txt"), precious);
         ASSERT_EQ(::mkfifo(dir.file(".tabellon.pending").c_str(), 0644), 0);
       },
       ResultsConfirmed(), ".tabellon.pending: a device or other special file stands at this name of the program's: remove it"},
  };
  for (const Planted& c : cases) {
    SCOPED_TRACE(c.name);
    testing_support::ScratchDir dir;
    WriteStandardFolder(dir.path());
    c.plant(dir);
    const FolderContents start = ReadFolder(dir.path());
    LiveProgram program(TABELLON_BINARY, dir.path(), c.keys);
    program.endKeys();
    ASSERT_TRUE(program.waitForExit(20000));
    EXPECT_EQ(program.status(), kAccessDenied) << program.errorOutput();
    EXPECT_TRUE(Contains(program.errorOutput(), c.message)) << program.errorOutput();
    EXPECT_TRUE(ReadFolder(dir.path()) == start) << "a file of the folder changed";
    EXPECT_EQ(testing_support::ReadFileBytes(dir.file("notes.txt")), precious);
  }
}

}  // namespace
}  // namespace reliability
