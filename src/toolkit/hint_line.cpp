#include "toolkit/hint_line.h"

#include "platform/platform.h"

namespace toolkit {

namespace {
// A refusal explained whose key has not been read yet.
bool explaining = false;
}  // namespace

void HintBeforeKey(std::string_view keys) {
  if (explaining) {
    explaining = false;
    return;
  }
  platform::Screen().hint.set(keys);
}

void ExplainRefusal(std::string_view reason) {
  platform::Screen().hint.setRefusal(reason);
  explaining = true;
}

void ShowHint(std::string_view text) { platform::Screen().hint.set(text); }

const std::string& ShownHint() { return platform::Screen().hint.text(); }

void ResetHintLine() {
  explaining = false;
  platform::Screen().hint.set("");
}

}  // namespace toolkit
