#pragma once
// The hint line under the grid, as the screens use it: before every key it names
// the keys of the screen or question in use; after a refusal it says why, until
// the next key is read.

#include <string>
#include <string_view>

namespace toolkit {

// Before a key is read: keys (CP437) is shown, unless a refusal explained just
// before is still waiting for its key.
void HintBeforeKey(std::string_view keys);
// The reason a key or an entry was refused (CP437), shown at once and kept until a key is read.
void ExplainRefusal(std::string_view reason);
// Shown at once for a wait whose keys are not read through the screens (the help window).
void ShowHint(std::string_view text);
// What the hint line shows now.
const std::string& ShownHint();
void ResetHintLine();

}  // namespace toolkit
