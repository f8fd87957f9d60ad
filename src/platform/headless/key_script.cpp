#include "platform/headless/key_script.h"

#include <cctype>
#include <charconv>
#include <string>

#include "platform/keyboard.h"

namespace platform {

namespace {

// A token as a message shows it: the language's tokens are printable ASCII, so any
// other byte (a control, an escape, a byte of a character that turns the direction of
// the text) is shown as '?' and cannot act on the terminal.
std::string Shown(std::string_view token) {
  std::string shown(token.substr(0, 60));
  for (char& c : shown) {
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return token.size() > 60 ? shown + "..." : shown;
}

int NumberAfter(std::string_view token, std::string_view prefix, int low, int high) {
  std::string_view digits = token.substr(prefix.size());
  int value = 0;
  auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error != std::errc() || end != digits.data() + digits.size() || value < low || value > high) {
    throw KeyScriptError("bad number in key script token: " + Shown(token));
  }
  return value;
}

// Where the token being read stands.
struct Place {
  int line = 1;
  int token = 0;
  int key = 0;
};

void AddKey(std::vector<ScriptStep>& steps, int byte, Place& place) {
  steps.push_back({ScriptStep::Key, byte, place.line, place.token, ++place.key});
}

// The 0 before the code is key 0 of its token: the code is the key the token names.
void AddExtended(std::vector<ScriptStep>& steps, int code, Place& place) {
  steps.push_back({ScriptStep::Key, keys::kExtended, place.line, place.token, 0});
  AddKey(steps, code, place);
}

}  // namespace

std::vector<ScriptStep> ParseKeyScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  AppendKeyScript(script, steps);
  return steps;
}

void QuoteTracker::feed(std::string_view piece) {
  for (const char c : piece) {
    if (comment_) {
      comment_ = c != '\n';
    } else if (escaped_) {
      escaped_ = false;
    } else if (c == '"') {
      inside_ = !inside_;
    } else if (inside_ && c == '\\') {
      escaped_ = true;
    } else if (!inside_ && c == '#') {
      comment_ = true;
    }
  }
}

void AppendKeyScript(std::string_view script, std::vector<ScriptStep>& steps, int firstLine) {
  Place place;
  place.line = firstLine;
  std::size_t i = 0;
  while (i < script.size()) {
    unsigned char c = static_cast<unsigned char>(script[i]);
    if (c == '\n') {
      ++place.line;
      place.token = 0;
    }
    if (std::isspace(c)) {
      ++i;
      continue;
    }
    if (c == '#') {  // comment to the end of the line
      while (i < script.size() && script[i] != '\n') ++i;
      continue;
    }
    ++place.token;
    place.key = 0;
    if (c == '"') {
      ++i;
      bool closed = false;
      // An unterminated text types none of its keys; its lines count from where it began.
      std::vector<ScriptStep> text;
      int lines = 0;
      while (i < script.size()) {
        char ch = script[i++];
        if (ch == '"') {
          closed = true;
          break;
        }
        if (ch == '\\' && i < script.size()) ch = script[i++];
        lines += ch == '\n';
        AddKey(text, static_cast<unsigned char>(ch), place);
      }
      if (!closed) throw KeyScriptError("unterminated text in key script");
      steps.insert(steps.end(), text.begin(), text.end());
      if (lines > 0) place.line += lines, place.token = 1;
      continue;
    }
    std::size_t start = i;
    while (i < script.size() && !std::isspace(static_cast<unsigned char>(script[i]))) ++i;
    std::string_view token = script.substr(start, i - start);
    if (token == "ESC") AddKey(steps, keys::kEscape, place);
    else if (token == "ENTER") AddKey(steps, keys::kEnter, place);
    else if (token == "BS") AddKey(steps, keys::kBackspace, place);
    else if (token == "TAB") AddKey(steps, keys::kTab, place);
    else if (token == "F1") AddExtended(steps, keys::kF1, place);
    else if (token == "UP") AddExtended(steps, keys::kUp, place);
    else if (token == "DOWN") AddExtended(steps, keys::kDown, place);
    else if (token == "LEFT") AddExtended(steps, keys::kLeft, place);
    else if (token == "RIGHT") AddExtended(steps, keys::kRight, place);
    else if (token.starts_with("EXT:")) AddExtended(steps, NumberAfter(token, "EXT:", 0, 255), place);
    else if (token.starts_with("BYTE:")) AddKey(steps, NumberAfter(token, "BYTE:", 0, 255), place);
    else if (token.starts_with("WAIT:"))
      steps.push_back({ScriptStep::Wait, NumberAfter(token, "WAIT:", 0, 86400000), place.line, place.token, 0});
    else throw KeyScriptError("unknown key script token: " + Shown(token));
  }
}

}  // namespace platform
