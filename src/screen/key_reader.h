#pragma once
// The screens' one key reader: each key is read into the context's Key while the
// hint line names the keys of the question; the second code of an extended key
// (the arrows, F1) is read right after the 0 that announces it, and F1 opens the
// help of the screen in use.

#include <string>

#include "screen/key_hints.h"
#include "screen/screen_context.h"

namespace screen {

// Reads one key into Key and returns it. The hint line names the keys of the
// question (by default that of the help topic in force) while it waits.
unsigned char ReadKey(ScreenContext& context, Question question = Question::OfTopic);
// ReadKey with the hint line saying hint.
unsigned char ReadKeyWithHint(ScreenContext& context, const std::string& hint);

// Called right after a key read returned 0: reads the second code into Key; on F1
// (unless the which-match question is open) it opens the help of the screen in use.
void ReadExtendedKey(ScreenContext& context);

}  // namespace screen
