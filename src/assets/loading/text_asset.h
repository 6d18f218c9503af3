// A file loaded as it is.
#pragma once

#include <string>

struct TextAsset {
  std::string name;
  std::string bytes;
};
