#include "platform/libraries/chafa_library.h"

#include "platform/libraries/shared_library.h"

namespace platform {

namespace {

struct LoadedChafa {
  // GLib first, so that a missing GLib is named as such rather than as a broken libchafa.
  SharedLibrary glib{"libglib-2.0.so.0"};
  SharedLibrary chafa{"libchafa.so.0"};
  ChafaFunctions functions;
  std::string problem;

  LoadedChafa() {
#define TABELLON_CHAFA_FIND(name) \
  functions.name = reinterpret_cast<decltype(functions.name)>(chafa.find("chafa_" #name));
    TABELLON_CHAFA_FUNCTIONS(TABELLON_CHAFA_FIND)
#undef TABELLON_CHAFA_FIND
    functions.string_free = reinterpret_cast<decltype(functions.string_free)>(glib.find("g_string_free"));
    problem = !glib.problem().empty() ? glib.problem() : chafa.problem();
  }
};

}  // namespace

const ChafaFunctions* Chafa(std::string* problem) {
  // Opened once: libraries missing at the first try stay missing for the run.
  static LoadedChafa loaded;
  if (!loaded.problem.empty()) {
    if (problem) *problem = loaded.problem;
    return nullptr;
  }
  return &loaded.functions;
}

}  // namespace platform
