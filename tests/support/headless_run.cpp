#include "support/headless_run.h"

#include <memory>

#include "platform/platform.h"
#include "platform/record_file.h"
#include "shell/control_flow.h"
#include "shell/program.h"

namespace testing_support {

RunResult RunHeadless(const std::string& keys, const std::string& dataDir, const std::string& clock) {
  shell::ResetProgramState();
  platform::SetDataDirectory(dataDir);
  auto owned = std::make_unique<platform::HeadlessDisplay>(platform::Screen(), platform::ParseKeyScript(keys), "", clock);
  platform::HeadlessDisplay* display = owned.get();
  platform::InstallDisplay(std::move(owned));

  RunResult result;
  try {
    shell::RunProgram();
  } catch (const platform::EndOfInput&) {
    result.end = RunResult::End::KeysRanOut;
  } catch (const shell::ExitProgram& exit) {
    result.end = RunResult::End::Exit;
    result.status = exit.status;
    result.errorText = exit.message;
  } catch (const platform::RunTimeError& error) {
    result.end = RunResult::End::RunTimeError;
    result.status = error.code();
    result.errorText = error.what();
  }
  const platform::ScreenModel& screen = platform::Screen();
  result.mode = screen.mode();
  result.screen = platform::ScreenToUtf8(screen.text);
  result.hint = platform::HintToUtf8(screen.hint);
  result.tones = display->tones();
  result.snapshots = display->snapshots();
  result.pauses = display->pauses();
  result.elapsedMs = display->elapsedMs();
  return result;
}

}  // namespace testing_support
