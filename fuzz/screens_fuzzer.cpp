// Damaged and hostile data files through the whole program: the fuzzer's input
// becomes a standings file, a fixtures file and a few keys; the program runs on
// a display of scripted keys from the title screen, through the screens that read the
// two files (load, standings, statistics, calendar pages, graphs), and then
// wherever the keys take it. It must end by ESC, by a run-time error or when the
// keys run out: a crash, a sanitizer report or any other exception is a fault.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "fuzz/fuzz_display.h"
#include "fuzz/fuzz_input.h"
#include "platform/platform.h"
#include "platform/record_file.h"
#include "screen/control_flow.h"
#include "shell/program.h"

namespace {

std::string& DataFolder() {
  static std::string folder;
  return folder;
}

// Back to the state of a program not yet started, so that no run leaves anything to the next.
void Reset() {
  shell::ResetProgramState();
  if (platform::TheGraphics().isOpen()) platform::TheGraphics().close();
  platform::InstallDisplay(nullptr);
}

void RunOnce(const fuzz::FuzzCase& input) {
  fuzz::WriteDataFiles(DataFolder(), input);
  Reset();
  platform::SetDataDirectory(DataFolder());
  platform::InstallDisplay(std::make_unique<fuzz::FuzzDisplay>(input.keys));
  const shell::ProgramEnd end = shell::RunProgramToEnd();
  using Way = shell::ProgramEnd::Way;
  // ESC ends with 0 and a damaged file with its run-time error; nothing else may end
  // the program here (graphics and fonts are there).
  if (end.way == Way::Exit && end.status != 0) __builtin_trap();
  if (end.way != Way::KeysRanOut && end.way != Way::Exit && end.way != Way::RunTimeError) __builtin_trap();
  Reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  DataFolder() = fuzz::MakeScratchFolder();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  RunOnce(fuzz::DecodeFuzzCase(data, size));
  return 0;
}
