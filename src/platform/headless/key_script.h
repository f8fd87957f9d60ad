#pragma once
// The key-script language of the headless display: tokens separated by blanks.
//   "text"      types the text as it stands (\" and \\ inside the quotes)
//   ESC ENTER BS TAB F1 UP DOWN LEFT RIGHT   single keys
//   EXT:n       an extended key with second code n
//   BYTE:n      any byte
//   WAIT:n      advances the clock by n milliseconds

#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace platform {

struct ScriptStep {
  enum Kind { Key, Wait } kind;
  int value;  // the key byte, or milliseconds
};

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptStep> ParseKeyScript(std::string_view script);

}  // namespace platform
