#include "shell/program.h"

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

void ResetProgramState() {
  store::ResetChampionship();
  ResetScreenContext();
  toolkit::ResetHintLine();
  InstallFieldHost();
}

}  // namespace shell
