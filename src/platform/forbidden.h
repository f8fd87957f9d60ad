#pragma once
// Force-included (-include) into every file above src/platform/: the calls that
// reach the operating system directly are marked, so that naming one fails to
// compile (-Werror=deprecated-declarations) with the platform call to use
// instead. The headers come first, so that their own declarations are the ones
// marked here and later includes of them change nothing.
//
// A file that must make such a call says so at its top, before anything else:
//   #pragma GCC diagnostic ignored "-Wdeprecated-declarations"
// shell/main.cpp is the one such file: it prints the usage and the last line
// of the program to the standard streams.

#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <iosfwd>
#include <system_error>

#define TABELLON_FORBIDDEN(use) [[deprecated("not above src/platform/: " use)]]
#define TABELLON_FILES TABELLON_FORBIDDEN("use platform::RecordFile (files of the data folder)")
#define TABELLON_OUTPUT TABELLON_FORBIDDEN("use platform::TheConsole() (the screen)")
#define TABELLON_SETTING TABELLON_FORBIDDEN("use platform::Setting()")
#define TABELLON_EXIT TABELLON_FORBIDDEN("throw screen::ExitProgram{status}")
#define TABELLON_CLOCK TABELLON_FORBIDDEN("use platform::TheClock()")
#define TABELLON_PROCESS TABELLON_FORBIDDEN("the program starts no other program and handles no signal")

extern "C" {
// Files.
TABELLON_FILES FILE* fopen(const char*, const char*);
TABELLON_FILES FILE* freopen(const char*, const char*, FILE*);
TABELLON_FILES size_t fread(void*, size_t, size_t, FILE*);
TABELLON_FILES size_t fwrite(const void*, size_t, size_t, FILE*);
TABELLON_FILES int fclose(FILE*);
TABELLON_FILES int remove(const char*) noexcept;
TABELLON_FILES int rename(const char*, const char*) noexcept;
TABELLON_FILES int open(const char*, int, ...);
TABELLON_FILES int close(int);
TABELLON_FILES ssize_t read(int, void*, size_t);
TABELLON_FILES ssize_t write(int, const void*, size_t);
TABELLON_FILES int unlink(const char*) noexcept;
// The standard streams.
TABELLON_OUTPUT int printf(const char*, ...);
TABELLON_OUTPUT int fprintf(FILE*, const char*, ...);
TABELLON_OUTPUT int puts(const char*);
TABELLON_OUTPUT int fputs(const char*, FILE*);
// The environment.
TABELLON_SETTING char* getenv(const char*) noexcept;
TABELLON_SETTING char* secure_getenv(const char*) noexcept;
TABELLON_SETTING int setenv(const char*, const char*, int) noexcept;
TABELLON_SETTING int putenv(char*) noexcept;
// Ending the program.
TABELLON_EXIT void exit(int) noexcept;
TABELLON_EXIT void quick_exit(int) noexcept;
TABELLON_EXIT void _Exit(int) noexcept;
TABELLON_EXIT void abort() noexcept;
TABELLON_EXIT int atexit(void (*)()) noexcept;
// Time.
TABELLON_CLOCK time_t time(time_t*) noexcept;
TABELLON_CLOCK int clock_gettime(clockid_t, struct timespec*) noexcept;
TABELLON_CLOCK unsigned int sleep(unsigned int);
TABELLON_CLOCK int usleep(useconds_t);
TABELLON_CLOCK int nanosleep(const struct timespec*, struct timespec*);
// Other programs and signals.
TABELLON_PROCESS int system(const char*);
TABELLON_PROCESS FILE* popen(const char*, const char*);
TABELLON_PROCESS pid_t fork() noexcept;
TABELLON_PROCESS int raise(int) noexcept;
TABELLON_PROCESS __sighandler_t signal(int, __sighandler_t) noexcept;
}

namespace std {
TABELLON_OUTPUT extern ostream cout;
TABELLON_OUTPUT extern ostream cerr;
TABELLON_OUTPUT extern ostream clog;
TABELLON_FORBIDDEN("use platform::TheKeyboard() (keys)") extern istream cin;
}  // namespace std

namespace std::filesystem {
TABELLON_FILES bool remove(const path&);
TABELLON_FILES bool remove(const path&, error_code&) noexcept;
TABELLON_FILES uintmax_t remove_all(const path&);
TABELLON_FILES uintmax_t remove_all(const path&, error_code&);
TABELLON_FILES void rename(const path&, const path&);
TABELLON_FILES void rename(const path&, const path&, error_code&) noexcept;
TABELLON_FILES void resize_file(const path&, uintmax_t);
TABELLON_FILES void resize_file(const path&, uintmax_t, error_code&) noexcept;
TABELLON_FILES bool create_directory(const path&);
TABELLON_FILES bool create_directory(const path&, error_code&) noexcept;
TABELLON_FILES bool create_directories(const path&);
TABELLON_FILES bool create_directories(const path&, error_code&);
TABELLON_FILES bool copy_file(const path&, const path&, copy_options);
TABELLON_FILES bool copy_file(const path&, const path&, copy_options, error_code&);
TABELLON_FILES void current_path(const path&);
TABELLON_FILES void current_path(const path&, error_code&) noexcept;
}  // namespace std::filesystem

#undef TABELLON_FILES
#undef TABELLON_OUTPUT
#undef TABELLON_SETTING
#undef TABELLON_EXIT
#undef TABELLON_CLOCK
#undef TABELLON_PROCESS
#undef TABELLON_FORBIDDEN
