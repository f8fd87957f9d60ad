#pragma once
// The import and export commands run as a user runs them: the real binary in a
// scratch data folder, and what a test needs to look at the folder afterwards.

#include <map>
#include <string>
#include <vector>

#include "support/program_process.h"
#include "support/scratch_dir.h"

namespace interchange_testing {

// fileSizeLimit: the bytes a file may grow to (ulimit -f); -1: none.
testing_support::ProcessEnd Tabellon(const std::vector<std::string>& args, const std::string& folder,
                                     long fileSizeLimit = -1);

// Every file of the folder with its bytes, the writer lock's file left out.
std::map<std::string, std::string> FolderContents(const std::string& folder);

// One row of the standings CSV, by its column names.
using CsvRow = std::map<std::string, std::string>;
std::vector<CsvRow> CsvRows(const std::string& csv);

// The standings of a folder's championship, as `export standings --order ORDER` gives them.
std::vector<CsvRow> ExportedStandings(const std::string& folder, const std::string& serie, const std::string& season,
                                      const std::string& order = "official");

}  // namespace interchange_testing
