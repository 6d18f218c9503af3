/*
 * Starts up to one thread per core, each taking the next index from a shared counter; the jthreads
 * join before the counter goes away.
 */
#include "tools/packer/parallel.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

void RunInParallel(size_t count, const std::function<void(size_t)>& task) {
  std::atomic<size_t> next = 0;
  const size_t cores = std::max(1U, std::thread::hardware_concurrency());
  std::vector<std::jthread> workers;
  for (size_t i = 0; i < std::min(count, cores); ++i) {
    workers.emplace_back([&] {
      for (size_t index; (index = next++) < count;) task(index);
    });
  }
}
