#include "toolkit/hint_line.h"

#include "platform/platform.h"

namespace toolkit {

void HintBeforeKey(std::string_view keys) {
  if (platform::Screen().hint.release()) return;
  platform::Screen().hint.set(keys);
}

void ExplainRefusal(std::string_view reason) {
  platform::Screen().hint.setRefusal(reason);
  platform::Screen().hint.hold();
}

void ShowHint(std::string_view text) { platform::Screen().hint.set(text); }

const std::string& ShownHint() { return platform::Screen().hint.text(); }

void ResetHintLine() {
  platform::Screen().hint.release();
  platform::Screen().hint.set("");
}

}  // namespace toolkit
