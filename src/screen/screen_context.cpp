#include "screen/screen_context.h"

#include <utility>

#include "screen/control_flow.h"

namespace screen {

void ActivateTopic(ScreenContext& context, HelpTopic topic) { context.Screen.Topic = topic; }

void EndTopic(ScreenContext& context, HelpTopic topic) {
  if (context.Screen.Topic == topic) context.Screen.Topic = HelpTopic::None;
}

bool TopicIs(const ScreenContext& context, HelpTopic topic) { return context.Screen.Topic == topic; }

ScreenInUse::ScreenInUse(ScreenContext& context, ScreenRecord record) : context_(context), before_(context.Screen) {
  // The screen names its own topic as it draws its first question.
  record.Topic = before_.Topic;
  context_.Screen = std::move(record);
}

ScreenInUse::~ScreenInUse() {
  ScreenRecord left = std::exchange(context_.Screen, std::move(before_));
  context_.Screen.Topic = left.Topic;
  context_.Screen.Leave = std::move(left.Leave);
}

void BackToMenu() { throw ReturnToMenu{}; }

void HandKeyToMenu(ScreenContext& context) {
  context.KeyHandedToMenu = true;
  throw ResumeKeyLoop{};
}

}  // namespace screen
