#include "shell/extended_key.h"

#include "platform/keyboard.h"
#include "platform/platform.h"
#include "shell/screen_context.h"
#include "toolkit/hint_line.h"

namespace shell {

namespace {
HelpHook helpHook = nullptr;
}

void SetHelpHook(HelpHook hook) { helpHook = hook; }

unsigned char ReadKey(Question question) {
  toolkit::HintBeforeKey(KeysHint(question));
  screenContext.Key = platform::TheKeyboard().readKey();
  return screenContext.Key;
}

void ReadExtendedKey() {
  const uint8_t code = platform::TheKeyboard().readKey();
  if (!screenContext.MatchChoicePrompt && code == platform::keys::kF1 && helpHook) helpHook();
  screenContext.Key = code;
}

}  // namespace shell
