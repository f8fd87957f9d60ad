// A small program that makes the durable writes of an import and nothing else: the
// anchor that the whole import process is set beside.
//   tabellon_bare_writer DIR FILES BYTES FOLDER_FLUSHES

#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include "bare_writes.h"

int main(int argc, char** argv) {
  if (argc != 5) {
    std::fprintf(stderr, "usage: tabellon_bare_writer DIR FILES BYTES FOLDER_FLUSHES\n");
    return 2;
  }
  try {
    bench::WriteImportBare(argv[1], {std::strtoul(argv[2], nullptr, 10), std::strtoul(argv[3], nullptr, 10),
                                     std::strtoul(argv[4], nullptr, 10)});
  } catch (const std::exception& error) {
    std::fprintf(stderr, "tabellon_bare_writer: %s\n", error.what());
    return 1;
  }
  return 0;
}
