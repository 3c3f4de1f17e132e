// datacheck DATA_DIR: checks the game's data and exits non-zero when it finds errors.
#include <cstdio>
#include <iostream>

#include "tools/datacheck/datacheck.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: datacheck DATA_DIR\n";
    return 2;
  }
  int errors = 0, warnings = 0;
  for (const auto& f : datacheck::CheckLocalizedData(argv[1])) {
    std::cout << datacheck::Format(f) << '\n';
    (f.severity == datacheck::Severity::Error ? errors : warnings)++;
  }
  std::cout << "datacheck: " << errors << " errors, " << warnings << " warnings\n";
  return errors ? 1 : 0;
}
