// What the interface asks about the tutorial. The guide feature fills in the answer.
#pragma once

#include <functional>

#include "engine/base/service.h"

struct GuideFacts {
  std::function<bool()> is_guide = [] { return false; };
};

// While a step runs, maps and lists hold still so that what it points at stays in place.
inline bool IsGuideRunning() { return Service<GuideFacts>().is_guide(); }
