#include "screen/key_reader.h"

#include "platform/keyboard.h"
#include "platform/platform.h"
#include "toolkit/hint_line.h"

namespace screen {

unsigned char ReadKeyWithHint(ScreenContext& context, const std::string& hint) {
  toolkit::HintBeforeKey(hint);
  context.Key = platform::TheKeyboard().readKey();
  return context.Key;
}

unsigned char ReadKey(ScreenContext& context, Question question) {
  return ReadKeyWithHint(context, KeysHint(context, question));
}

void ReadExtendedKey(ScreenContext& context) {
  const uint8_t code = platform::TheKeyboard().readKey();
  if (!context.MatchChoicePrompt && code == platform::keys::kF1 && context.OpenHelp) context.OpenHelp();
  context.Key = code;
}

}  // namespace screen
