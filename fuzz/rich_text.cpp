// Players write texts too: any bytes must parse and fit a label's box.

#include <cstdlib>

#include "engine/text/text_layout.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::vector<StyledChar> text =
      ParseRichText({reinterpret_cast<const char*>(data), size}, {});
  for (const bool wrap : {true, false}) {
    const TextBox box{600, 200, 36, 0, wrap, TextOverflow::kShrink};
    if (LayOutText(text, box).width > box.width + 1) std::abort();
  }
  return 0;
}
