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
  // Where the step stands in the script: its token's line and place in the line (from 1),
  // and which key of the token it is (from 1: a text types several; 0 for the 0 that
  // goes before an extended key's code).
  int line = 0;
  int token = 0;
  int keyOfToken = 0;
};

class KeyScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::vector<ScriptStep> ParseKeyScript(std::string_view script);

// Appends the steps of script to steps, its first line counted as firstLine. On a bad
// token it throws KeyScriptError with the steps before that token already appended.
void AppendKeyScript(std::string_view script, std::vector<ScriptStep>& steps, int firstLine = 1);

// Whether a script read so far ends inside a quoted text, fed a piece at a time:
// each piece is looked at once, so a text of many lines costs its length, not its
// length times its lines.
class QuoteTracker {
 public:
  void feed(std::string_view piece);
  bool inside() const { return inside_; }

 private:
  bool inside_ = false;
  bool escaped_ = false;  // a backslash inside quotes ended the last piece
  bool comment_ = false;  // a comment runs to the end of the line
};

}  // namespace platform
