#include "shell/program.h"

#include <exception>

#include "platform/display.h"
#include "platform/record_file.h"
#include "screen/control_flow.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "shell/startup.h"
#include "toolkit/hint_line.h"

namespace shell {

void RunProgram(Program& program) {
  screen::ScreenContext& context = program.context;
  context.OpenHelp = [&context] { OpenHelp(context); };
  RunStartup(program);
  RunMainMenu(program);
}

ProgramEnd RunProgramToEnd() {
  Program program;
  return RunProgramToEnd(program);
}

ProgramEnd RunProgramToEnd(Program& program) {
  using Way = ProgramEnd::Way;
  try {
    RunProgram(program);
  } catch (const platform::EndOfInput&) {
    return {Way::KeysRanOut, 0, ""};
  } catch (const screen::ExitProgram& exit) {
    return {Way::Exit, exit.status, exit.message};
  } catch (const platform::RunTimeError& error) {
    return {Way::RunTimeError, error.code(), error.what()};
  } catch (const platform::WindowClosed&) {
    // Closing the window leaves like ESC on the main menu: nothing is pending.
    return {Way::WindowClosed, 0, ""};
  } catch (const platform::DisplayLeft&) {
    return {Way::DisplayLeft, 0, ""};
  } catch (const platform::DisplayError& error) {
    return {Way::DisplayError, error.status(), std::string("tabellon: ") + error.what()};
  } catch (const std::exception& error) {
    return {Way::InternalError, 70, std::string("tabellon: internal error: ") + error.what()};
  } catch (...) {
    return {Way::InternalError, 70, "tabellon: internal error: an unknown exception"};
  }
}

void ResetProgramState() { toolkit::ResetHintLine(); }

}  // namespace shell
