/*
 * Packs one folder into another, prints each fault to stderr and exits with 1 for faults, 2 for
 * bad usage.
 */
#include <fmt/core.h>

#include "tools/packer/packer.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    fmt::print(stderr, "Usage: packer PROJECT_FOLDER OUTPUT_FOLDER\n");
    return 2;
  }
  const PackResult result = PackContent(argv[1], argv[2]);
  for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
  return result.faults.empty() ? 0 : 1;
}
