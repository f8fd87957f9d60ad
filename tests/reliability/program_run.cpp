#include "reliability/program_run.h"

#include <memory>
#include <stdexcept>

#include "platform/headless/headless_display.h"
#include "platform/platform.h"
#include "platform/record_file.h"
#include "shell/program.h"

namespace reliability {

ProgramEnd RunProgramWithKeys(const std::vector<platform::ScriptStep>& keys, const std::string& dataDir,
                              const std::string& clock) {
  shell::ResetProgramState();
  // A run that ended on a graph leaves graphics open; the next one starts in text mode.
  if (platform::TheGraphics().isOpen()) platform::TheGraphics().close();
  platform::SetDataDirectory(dataDir);
  auto owned = std::make_unique<platform::HeadlessDisplay>(platform::Screen(), keys, "", clock);
  platform::HeadlessDisplay* display = owned.get();
  platform::InstallDisplay(std::move(owned));

  ProgramEnd end;
  const shell::ProgramEnd way = shell::RunProgramToEnd();
  end.status = way.status;
  end.text = way.message;
  switch (way.way) {
    case shell::ProgramEnd::Way::KeysRanOut: end.kind = ProgramEnd::KeysRanOut; break;
    case shell::ProgramEnd::Way::Exit: end.kind = ProgramEnd::Exit; break;
    case shell::ProgramEnd::Way::RunTimeError: end.kind = ProgramEnd::RunTimeError; break;
    default: throw std::runtime_error("the program ended in a way no headless run can: " + way.message);
  }
  end.keysRead = display->keysRead();
  // The key steps in order; the last one read is the keysRead-th.
  std::size_t seen = 0;
  for (const platform::ScriptStep& step : keys) {
    if (step.kind != platform::ScriptStep::Key) continue;
    if (++seen == end.keysRead) end.lastKey = step.value;
  }
  end.screen = platform::ScreenToUtf8(platform::Screen().text);
  platform::InstallDisplay(nullptr);
  return end;
}

std::string Describe(const ProgramEnd& end) {
  switch (end.kind) {
    case ProgramEnd::KeysRanOut: return "the keys ran out after " + std::to_string(end.keysRead);
    case ProgramEnd::Exit:
      return "exit " + std::to_string(end.status) + " after key " + std::to_string(end.keysRead) + " (byte " +
             std::to_string(end.lastKey) + ")" + (end.text.empty() ? "" : ": " + end.text);
    case ProgramEnd::RunTimeError: return end.text + " after key " + std::to_string(end.keysRead);
  }
  return {};
}

}  // namespace reliability
