#pragma once
// A shared library opened by its name the first time a feature needs it, and its
// functions found by name: the program starts without loading it, and runs without
// the feature where it is missing.

#include <string>

namespace platform {

class SharedLibrary {
 public:
  // Opens the library the way the dynamic loader finds it (LD_LIBRARY_PATH, then the system's folders).
  explicit SharedLibrary(const char* soname);
  // The library stays loaded for the rest of the run: its threads and exit handlers may still use it.
  ~SharedLibrary() = default;
  SharedLibrary(const SharedLibrary&) = delete;
  SharedLibrary& operator=(const SharedLibrary&) = delete;

  // The address of a function, null (and noted for problem()) when the library lacks it or did not open.
  void* find(const char* symbol);
  // Why the library cannot be used, in a few words for the user ("libSDL2-2.0.so.0 is not installed");
  // empty when it opened and had every function asked for.
  const std::string& problem() const { return problem_; }

 private:
  std::string soname_;
  void* handle_ = nullptr;
  std::string problem_;
};

}  // namespace platform
