#pragma once
// The one reader of extended keys (the arrows, F1): called right after a key
// read returned 0. It reads the second code into Key; on F1 (unless the
// which-match question is open) it opens the help of the screen in use.

#include "shell/key_hints.h"

namespace shell {

void ReadExtendedKey();

// The help system installs itself here at start-up (keeps the shell free of screen includes).
using HelpHook = void (*)();
void SetHelpHook(HelpHook hook);

// Reads one key into screenContext.Key and returns it. The hint line names the
// keys of the question (by default that of the help topic in force) while it waits.
unsigned char ReadKey(Question question = Question::OfTopic);

}  // namespace shell
