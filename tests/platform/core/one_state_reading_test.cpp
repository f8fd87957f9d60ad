// Data files read beside a program that is saving them: the reading is made again until
// the files read are still the ones at their names and no change of several files is
// under way, so that a reader never keeps one file from before a save and one from after.

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>

#include "platform/record_file.h"
#include "support/scratch_dir.h"

namespace {

using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

std::string ReadWhole(const std::string& name) {
  platform::RecordFile file(name, 1, "export");
  file.open();
  std::string bytes(file.byteCount(), '\0');
  for (char& byte : bytes) file.read(&byte);
  file.close();
  return bytes;
}

// A save by another program, as it appears to a reader: a new file renamed over the name.
void SavedBeside(const ScratchDir& dir, const std::string& name, const std::string& bytes) {
  WriteFileBytes(dir.file(name + ".new"), bytes);
  ASSERT_EQ(std::rename(dir.file(name + ".new").c_str(), dir.file(name).c_str()), 0);
}

struct Interleaving {
  const char* name;
  // What the saving program does in the reader's first reading, between its two files.
  std::function<void(const ScratchDir&)> between;
  std::function<void(const ScratchDir&)> before;  // before the second reading
  bool throws;                                    // the first reading fails on what it read
  std::string standings;                          // as the second reading finds them
};

TEST(OneStateReading, IsReadAgainUntilBothFilesAreOfOneState) {
  const Interleaving cases[] = {
      {"TheFirstFileReplacedAfterItWasRead", [](const ScratchDir& dir) { SavedBeside(dir, "CLAS", "new standings"); },
       [](const ScratchDir&) {}, false, "new standings"},
      {"AChangeUnderWayBetweenTheReads",
       [](const ScratchDir& dir) { WriteFileBytes(dir.file(".tabellon.pending"), "list\n"); },
       [](const ScratchDir& dir) { std::remove(dir.file(".tabellon.pending").c_str()); }, false, "old standings"},
      {"AReadingThatFailedOnFilesOfTwoStates",
       [](const ScratchDir& dir) { SavedBeside(dir, "CLAS", "new standings"); }, [](const ScratchDir&) {}, true,
       "new standings"},
  };
  for (const Interleaving& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    platform::SetDataDirectory(dir.path());
    WriteFileBytes(dir.file("CLAS"), "old standings");
    WriteFileBytes(dir.file("GARE"), "results");
    int readings = 0;
    std::string standings, results;
    const bool whole = platform::ReadDataFilesAsOneState([&] {
      ++readings;
      if (readings == 2) c.before(dir);
      standings = ReadWhole("CLAS");
      if (readings == 1) c.between(dir);
      results = ReadWhole("GARE");
      if (readings == 1 && c.throws) throw platform::RunTimeError(platform::kDiskReadError, "export", "damaged file");
    });
    platform::SetDataDirectory(".");
    EXPECT_TRUE(whole);
    EXPECT_EQ(readings, 2);
    EXPECT_EQ(standings, c.standings);
    EXPECT_EQ(results, "results");
  }
}

// A reading that fails on files of one state fails at once: the error is the files' own.
TEST(OneStateReading, AFailureOnFilesOfOneStateIsNotReadAgain) {
  ScratchDir dir;
  platform::SetDataDirectory(dir.path());
  WriteFileBytes(dir.file("CLAS"), "standings");
  int readings = 0;
  EXPECT_THROW(platform::ReadDataFilesAsOneState([&] {
                 ++readings;
                 ReadWhole("CLAS");
                 ReadWhole("GARE");
               }),
               platform::RunTimeError);
  platform::SetDataDirectory(".");
  EXPECT_EQ(readings, 1);
}

}  // namespace
