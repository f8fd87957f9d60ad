#include "platform/libraries/shared_library.h"

#include <dlfcn.h>

namespace platform {

SharedLibrary::SharedLibrary(const char* soname) : soname_(soname) {
  handle_ = ::dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  // A damaged file or one of its own libraries missing is, to the user, the same: it is not installed.
  if (!handle_) problem_ = soname_ + " is not installed";
}

void* SharedLibrary::find(const char* symbol) {
  if (!handle_) return nullptr;
  void* address = ::dlsym(handle_, symbol);
  if (!address && problem_.empty()) problem_ = soname_ + " is too old (it lacks " + symbol + ")";
  return address;
}

}  // namespace platform
