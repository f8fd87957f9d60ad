#include "shell/program.h"

#include <exception>

#include "platform/display.h"
#include "platform/record_file.h"
#include "shell/control_flow.h"

#include "shell/extended_key.h"
#include "shell/field_host.h"
#include "shell/help.h"
#include "shell/main_menu.h"
#include "shell/screen_context.h"
#include "shell/startup.h"
#include "store/championship.h"
#include "toolkit/hint_line.h"

namespace shell {

void RunProgram() {
  SetHelpHook(&OpenHelp);
  InstallFieldHost();
  RunStartup();
  RunMainMenu();
}

ProgramEnd RunProgramToEnd() {
  using Way = ProgramEnd::Way;
  try {
    RunProgram();
  } catch (const platform::EndOfInput&) {
    return {Way::KeysRanOut, 0, ""};
  } catch (const ExitProgram& exit) {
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

void ResetProgramState() {
  store::ResetChampionship();
  ResetScreenContext();
  toolkit::ResetHintLine();
  InstallFieldHost();
}

}  // namespace shell
