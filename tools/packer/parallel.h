// Spreads the packer's many independent steps over the cores.
#pragma once

#include <cstddef>
#include <functional>

// Runs task(0) to task(count - 1) on all cores. The tasks must not throw.
void RunInParallel(size_t count, const std::function<void(size_t)>& task);
