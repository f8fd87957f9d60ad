#include "command_run.h"

#include <filesystem>
#include <sstream>

namespace interchange_testing {

testing_support::ProcessEnd Tabellon(const std::vector<std::string>& args, const std::string& folder,
                                     long fileSizeLimit) {
  testing_support::ProcessRun run;
  run.args = args;
  run.workDir = folder;
  run.fileSizeLimit = fileSizeLimit;
  run.watchdogSeconds = 60;
  return testing_support::RunProgramProcess(run);
}

std::map<std::string, std::string> FolderContents(const std::string& folder) {
  std::map<std::string, std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (name == ".tabellon.lock") continue;
    contents[name] = entry.is_regular_file() ? testing_support::ReadFileBytes(entry.path().string()) : "(not a file)";
  }
  return contents;
}

std::vector<CsvRow> CsvRows(const std::string& csv) {
  std::vector<CsvRow> rows;
  std::istringstream in(csv);
  std::string line;
  std::vector<std::string> header;
  const auto split = [](const std::string& text) {
    std::vector<std::string> fields;
    std::string field;
    std::istringstream cells(text);
    while (std::getline(cells, field, ',')) fields.push_back(field);
    return fields;
  };
  while (std::getline(in, line)) {
    if (header.empty()) {
      header = split(line);
      continue;
    }
    const std::vector<std::string> fields = split(line);
    CsvRow row;
    for (std::size_t i = 0; i < header.size() && i < fields.size(); ++i) row[header[i]] = fields[i];
    rows.push_back(row);
  }
  return rows;
}

std::vector<CsvRow> ExportedStandings(const std::string& folder, const std::string& serie, const std::string& season,
                                      const std::string& order) {
  return CsvRows(Tabellon({"export", "standings", "--serie", serie, "--season", season, "--order", order}, folder).out);
}

}  // namespace interchange_testing
