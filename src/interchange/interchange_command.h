#pragma once
// The two commands that bring a season in and take one out, with no display:
//   tabellon import FILE [--serie A|B] [--season YYYY-YYYY] [--names FILE] [--replace]
//   tabellon export standings|matches|season [--serie A|B] [--season YYYY-YYYY]
//                   [--format FORMAT] [--output FILE]
// Both work on the data folder (the current folder). A failed file operation
// raises platform::RunTimeError, which the caller reports with its number.

#include <string>
#include <vector>

namespace interchange {

// "import" or "export".
bool IsInterchangeCommand(const std::string& word);

struct CommandResult {
  int status = 0;
  std::string output;               // for standard output
  std::vector<std::string> errors;  // lines for standard error
};

// arguments: the command word and what follows it.
CommandResult RunInterchangeCommand(const std::vector<std::string>& arguments);

// The usage of the two commands (for --help).
const char* InterchangeUsage();

}  // namespace interchange
