#include "shell/screen_context.h"

namespace shell {

ScreenContext screenContext;

void ActivateTopic(HelpTopic topic) { screenContext.Topic = topic; }

void EndTopic(HelpTopic topic) {
  if (screenContext.Topic == topic) screenContext.Topic = HelpTopic::None;
}

bool TopicIs(HelpTopic topic) { return screenContext.Topic == topic; }

void ResetScreenContext() { screenContext = ScreenContext{}; }

}  // namespace shell
