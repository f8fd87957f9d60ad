#include "screen/screen_context.h"

#include <utility>

#include "screen/control_flow.h"

namespace screen {

void ActivateTopic(ScreenContext& context, HelpTopic topic) { context.Topic = topic; }

void EndTopic(ScreenContext& context, HelpTopic topic) {
  if (context.Topic == topic) context.Topic = HelpTopic::None;
}

bool TopicIs(const ScreenContext& context, HelpTopic topic) { return context.Topic == topic; }

ScreenInUse::ScreenInUse(ScreenContext& context, ScreenRecord record)
    : context_(context), before_(std::exchange(context.Screen, std::move(record))) {}

ScreenInUse::~ScreenInUse() { context_.Screen = std::move(before_); }

void BackToMenu() { throw ReturnToMenu{}; }

void HandKeyToMenu(ScreenContext& context) {
  context.KeyHandedToMenu = true;
  throw ResumeKeyLoop{};
}

}  // namespace screen
