#include "bench/live_heap.h"

#include <malloc.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdlib>
#include <map>
#include <mutex>
#include <ranges>
#include <unordered_map>
#include <vector>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || \
    __has_feature(memory_sanitizer)
#define BH_OWN_ALLOCATOR 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BH_OWN_ALLOCATOR 1
#endif

namespace {

std::atomic<bool> counting{false};
std::atomic<bool> tracing{false};
std::int64_t smallest_traced = 0;
std::atomic<std::int64_t> live{0};

}  // namespace

#ifndef BH_OWN_ALLOCATOR

// glibc's own allocator, under the names that it exports for a program that defines the family
// over it.
extern "C" {
void* __libc_malloc(std::size_t size);                     // NOLINT(bugprone-reserved-identifier)
void __libc_free(void* block);                             // NOLINT(bugprone-reserved-identifier)
void* __libc_calloc(std::size_t count, std::size_t size);  // NOLINT(bugprone-reserved-identifier)
void* __libc_realloc(void* block, std::size_t size);       // NOLINT(bugprone-reserved-identifier)
void* __libc_memalign(std::size_t alignment, std::size_t size);  // NOLINT
void* __libc_valloc(std::size_t size);   // NOLINT(bugprone-reserved-identifier)
void* __libc_pvalloc(std::size_t size);  // NOLINT(bugprone-reserved-identifier)
}

namespace {

bool Counting() { return counting.load(std::memory_order_relaxed); }

// Tracing keeps each block with the calls that made it, as far up as kFrames. The tracer's own
// blocks come from glibc directly, and are neither counted nor traced; what a traced call makes
// while it is being traced is counted but not traced.
template <typename T>
struct Untraced {
  using value_type = T;
  Untraced() = default;
  template <typename U>
  explicit Untraced(const Untraced<U>& /*other*/) {}
  T* allocate(std::size_t count) { return static_cast<T*>(__libc_malloc(count * sizeof(T))); }
  void deallocate(T* block, std::size_t /*count*/) { __libc_free(block); }
  bool operator==(const Untraced& /*other*/) const = default;
};

constexpr int kFrames = 20;
using Calls = std::array<void*, kFrames>;
struct Traced {
  std::int64_t bytes = 0;
  Calls calls{};
};

std::mutex traced_mutex;
using TracedMap = std::unordered_map<void*, Traced, std::hash<void*>, std::equal_to<>,
                                     Untraced<std::pair<void* const, Traced>>>;
TracedMap& TracedBlocks() {
  static auto* blocks = new (__libc_malloc(sizeof(TracedMap))) TracedMap();
  return *blocks;
}
thread_local bool in_tracer = false;

void Trace(void* block, std::int64_t bytes) {
  if (!tracing.load(std::memory_order_relaxed) || in_tracer || bytes < smallest_traced) return;
  in_tracer = true;
  Traced traced{.bytes = bytes};
  // The first two are this file's.
  std::array<void*, kFrames + 2> calls{};
  const int depth = backtrace(calls.data(), static_cast<int>(calls.size()));
  std::copy(calls.begin() + std::min(depth, 2), calls.begin() + depth, traced.calls.begin());
  {
    const std::scoped_lock lock(traced_mutex);
    TracedBlocks()[block] = traced;
  }
  in_tracer = false;
}

void Untrace(void* block) {
  if (!tracing.load(std::memory_order_relaxed) || !block) return;
  const std::scoped_lock lock(traced_mutex);
  TracedBlocks().erase(block);
}

std::int64_t SizeOf(void* block) {
  return block ? static_cast<std::int64_t>(malloc_usable_size(block)) : 0;
}

void* HandedOut(void* block) {
  if (block && Counting()) {
    const std::int64_t bytes = SizeOf(block);
    live.fetch_add(bytes, std::memory_order_relaxed);
    Trace(block, bytes);
  }
  return block;
}

}  // namespace

extern "C" {

// While no count runs, each passes straight on to glibc's own.
void* malloc(std::size_t size) noexcept {
  if (!Counting()) return __libc_malloc(size);
  return HandedOut(__libc_malloc(size));
}

void free(void* block) noexcept {
  if (!Counting()) return __libc_free(block);
  if (block) {
    live.fetch_sub(SizeOf(block), std::memory_order_relaxed);
    Untrace(block);
  }
  __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  if (!Counting()) return __libc_calloc(count, size);
  return HandedOut(__libc_calloc(count, size));
}

void* realloc(void* block, std::size_t size) noexcept {
  if (!Counting()) return __libc_realloc(block, size);
  const std::int64_t before = SizeOf(block);
  Untrace(block);
  void* resized = __libc_realloc(block, size);
  // glibc frees the block when asked for none; on a failure the block stays as it was.
  if (resized || size == 0) {
    const std::int64_t after = SizeOf(resized);
    live.fetch_add(after - before, std::memory_order_relaxed);
    if (resized) Trace(resized, after);
  } else if (block) {
    Trace(block, before);
  }
  return resized;
}

void* reallocarray(void* block, std::size_t count, std::size_t size) noexcept {
  std::size_t bytes = 0;
  if (__builtin_mul_overflow(count, size, &bytes)) {
    errno = ENOMEM;
    return nullptr;
  }
  return realloc(block, bytes);
}

void* memalign(std::size_t alignment, std::size_t size) noexcept {
  return HandedOut(__libc_memalign(alignment, size));
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return HandedOut(__libc_memalign(alignment, size));
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (alignment == 0 || alignment % sizeof(void*) != 0 ||
      !std::has_single_bit(alignment / sizeof(void*)))
    return EINVAL;
  void* block = __libc_memalign(alignment, size);
  if (!block) return ENOMEM;
  *out = HandedOut(block);
  return 0;
}

void* valloc(std::size_t size) noexcept { return HandedOut(__libc_valloc(size)); }

void* pvalloc(std::size_t size) noexcept { return HandedOut(__libc_pvalloc(size)); }

}  // extern "C"

#endif

namespace live_heap {

bool Counts() {
#ifdef BH_OWN_ALLOCATOR
  return false;
#else
  return true;
#endif
}

void Start() {
  live.store(0, std::memory_order_relaxed);
  counting.store(true, std::memory_order_seq_cst);
}

void Stop() { counting.store(false, std::memory_order_seq_cst); }

std::int64_t Bytes() { return live.load(std::memory_order_seq_cst); }

void StartTracing(std::int64_t smallest) {
#ifndef BH_OWN_ALLOCATOR
  smallest_traced = smallest;
  tracing.store(true, std::memory_order_seq_cst);
#endif
}

#ifndef BH_OWN_ALLOCATOR
namespace {

struct Made {
  std::int64_t bytes = 0;
  int blocks = 0;
};
using Sites = std::map<Calls, Made, std::less<>, Untraced<std::pair<const Calls, Made>>>;

Sites& Marked() {
  static auto* sites = new (__libc_malloc(sizeof(Sites))) Sites();
  return *sites;
}

Sites HeldBySite() {
  Sites sites;
  const std::scoped_lock lock(traced_mutex);
  for (const auto& [block, traced] : TracedBlocks()) {
    Made& made = sites[traced.calls];
    made.bytes += traced.bytes;
    ++made.blocks;
  }
  return sites;
}

}  // namespace
#endif

void MarkTraced() {
#ifndef BH_OWN_ALLOCATOR
  Marked() = HeldBySite();
#endif
}

void PrintTracedGrowth(int most) {
#ifndef BH_OWN_ALLOCATOR
  // What the report itself makes is counted, and given back before the next reading, but not
  // traced.
  in_tracer = true;
  const Sites now = HeldBySite();
  std::vector<std::pair<Calls, Made>> grown;
  std::int64_t more = 0, fewer = 0;
  for (const auto& [calls, made] : now) {
    const auto before = Marked().find(calls);
    Made change = made;
    if (before != Marked().end()) {
      change.bytes -= before->second.bytes;
      change.blocks -= before->second.blocks;
    }
    if (change.bytes > 0) more += change.bytes;
    if (change.bytes < 0) fewer -= change.bytes;
    if (change.bytes != 0) grown.emplace_back(calls, change);
  }
  for (const auto& [calls, made] : Marked()) {
    if (!now.contains(calls)) {
      fewer += made.bytes;
      grown.emplace_back(calls, Made{-made.bytes, -made.blocks});
    }
  }
  fmt::print(stderr, "    by the callers that made them: {} bytes more, {} fewer\n", more, fewer);
  std::ranges::sort(grown,
                    [](const auto& a, const auto& b) { return a.second.bytes > b.second.bytes; });
  for (const auto& [calls, made] : grown | std::views::take(most)) {
    fmt::print(stderr, "    {} bytes, {} block(s), made by:\n", made.bytes, made.blocks);
    for (void* call : calls) {
      Dl_info info{};
      if (!call || !dladdr(call, &info)) break;
      fmt::print(stderr, "      {} {:#x}\n", info.dli_fname,
                 reinterpret_cast<std::uintptr_t>(call) -
                     reinterpret_cast<std::uintptr_t>(info.dli_fbase) - 1);
    }
  }
  in_tracer = false;
#endif
}

}  // namespace live_heap
