// The export command on the data folder: its defaults, its output file, and the
// folders it cannot export from.

#include <gtest/gtest.h>

#include "command_run.h"
#include "interchange_test_support.h"
#include "support/scratch_dir.h"

namespace {

using interchange_testing::SharedSeasonPath;
using interchange_testing::Tabellon;
using testing_support::ReadFileBytes;
using testing_support::ScratchDir;
using testing_support::WriteFileBytes;

TEST(ExportCommand, DefaultsToSerieAAndTheLatestSeasonOfTheFolder) {
  ScratchDir folder;
  for (const char* file : {"2024-25_1-seriea.txt", "2025-26_1-seriea.txt", "2024-25_2-serieb.txt"}) {
    ASSERT_EQ(Tabellon({"import", SharedSeasonPath(file)}, folder.path()).status, 0);
  }
  EXPECT_EQ(Tabellon({"export", "standings"}, folder.path()).out,
            Tabellon({"export", "standings", "--serie", "A", "--season", "2025-2026"}, folder.path()).out);
  EXPECT_NE(Tabellon({"export", "standings", "--serie", "B"}, folder.path()).out.find("\n1,SASSUOLO,82,"),
            std::string::npos);
  const std::string json = Tabellon({"export", "season"}, folder.path()).out;
  EXPECT_EQ(json.substr(0, 41), "{\n  \"serie\": \"A\",\n  \"season\": \"2025/26\",\n");
}

TEST(ExportCommand, AnOutputFileIsWrittenWholeAndReplaced) {
  ScratchDir folder;
  ASSERT_EQ(Tabellon({"import", SharedSeasonPath("2024-25_1-seriea.txt")}, folder.path()).status, 0);
  WriteFileBytes(folder.file("table.md"), "old");
  const testing_support::ProcessEnd run =
      Tabellon({"export", "standings", "--format", "md", "--output", "table.md"}, folder.path());
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(ReadFileBytes(folder.file("table.md")), Tabellon({"export", "standings", "--format", "md"}, folder.path()).out);
  for (const auto& [name, bytes] : interchange_testing::FolderContents(folder.path())) {
    EXPECT_EQ(name.find("table.md."), std::string::npos) << "a temporary left behind: " << name;
  }
}

struct FailureCase {
  const char* name;
  std::vector<std::string> args;
  bool damaged;  // the standings file holds a length byte beyond its field
  int status;
  const char* message;
};

class ExportFailureTest : public testing::TestWithParam<FailureCase> {};

TEST_P(ExportFailureTest, EndsWithItsStatusAndMessage) {
  const FailureCase& c = GetParam();
  ScratchDir folder;
  ASSERT_EQ(Tabellon({"import", SharedSeasonPath("2024-25_1-seriea.txt")}, folder.path()).status, 0);
  if (c.damaged) {
    std::string bytes = ReadFileBytes(folder.file("CLAS2425.A"));
    bytes[40] = '\x30';
    WriteFileBytes(folder.file("CLAS2425.A"), bytes);
  }
  const auto before = interchange_testing::FolderContents(folder.path());
  const testing_support::ProcessEnd run = Tabellon(c.args, folder.path());
  EXPECT_EQ(run.status, c.status);
  EXPECT_EQ(run.out, "");
  EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  EXPECT_EQ(interchange_testing::FolderContents(folder.path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Failures, ExportFailureTest,
    testing::Values(
        FailureCase{"NoChampionshipOfTheDivision", {"export", "standings", "--serie", "B"}, false, 2,
                    "tabellon export: no Serie B championship in this folder"},
        FailureCase{"NoSuchSeason", {"export", "matches", "--season", "1998-1999"}, false, 2,
                    "tabellon export: no Serie A 1998/99 in this folder (CLAS9899.A)"},
        FailureCase{"UnknownFormat", {"export", "standings", "--format", "html"}, false, 2,
                    "tabellon: 'html' is not a format of standings"},
        FailureCase{"DamagedStandingsFile", {"export", "standings"}, true, 100,
                    "Runtime error 100 at LoadStandings: CLAS2425.A: damaged file"},
        FailureCase{"OutputInAMissingFolder", {"export", "season", "--output", "no/such/page.html"}, false, 3,
                    "Runtime error 3 at export: no/such/page.html: create"},
        FailureCase{"OutputOverAFolder", {"export", "season", "--output", "."}, false, 5,
                    "Runtime error 5 at export: .: a folder, not a file"}),
    [](const testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

}  // namespace
