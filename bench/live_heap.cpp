#include "bench/live_heap.h"

#include <malloc.h>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/core.h>
#include <unistd.h>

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
int depth_compared = 0;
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

// While a count runs, each block that is handed out is kept here with the bytes asked for, and,
// while tracing, with the calls that made it, as far up as kFrames. The count's own blocks come
// from glibc directly, and are not counted.
template <typename T>
struct Uncounted {
  using value_type = T;
  Uncounted() = default;
  template <typename U>
  explicit Uncounted(const Uncounted<U>& /*other*/) {}
  T* allocate(std::size_t count) { return static_cast<T*>(__libc_malloc(count * sizeof(T))); }
  void deallocate(T* block, std::size_t /*count*/) { __libc_free(block); }
  bool operator==(const Uncounted& /*other*/) const = default;
};

constexpr int kFrames = 20;
using Calls = std::array<void*, kFrames>;
struct Kept {
  std::int64_t bytes = 0;
  Calls calls{};  // Empty unless traced.
};

std::mutex kept_mutex;
using KeptMap = std::unordered_map<void*, Kept, std::hash<void*>, std::equal_to<>,
                                   Uncounted<std::pair<void* const, Kept>>>;
KeptMap& KeptBlocks() {
  static auto* blocks = new (__libc_malloc(sizeof(KeptMap))) KeptMap();
  return *blocks;
}
// What the tracer's own calls make is counted but not traced.
thread_local bool in_tracer = false;
thread_local int leaving_out = 0;

void Keep(void* block, std::int64_t bytes) {
  // Kept all the same, so that giving it back takes nothing off.
  if (leaving_out > 0) bytes = 0;
  Kept kept{.bytes = bytes};
  if (tracing.load(std::memory_order_relaxed) && !in_tracer && bytes >= smallest_traced) {
    in_tracer = true;
    // The first two are this file's.
    std::array<void*, kFrames + 2> calls{};
    const int depth = backtrace(calls.data(), static_cast<int>(calls.size()));
    std::copy(calls.begin() + std::min(depth, 2), calls.begin() + depth, kept.calls.begin());
    in_tracer = false;
  }
  const std::scoped_lock lock(kept_mutex);
  KeptBlocks()[block] = kept;
  live.fetch_add(bytes, std::memory_order_relaxed);
}

// The bytes that a block given back was asked for: as kept, or, for a block older than the
// count, its usable size, which is all that the allocator can tell of it.
std::int64_t GiveBack(void* block) {
  const std::scoped_lock lock(kept_mutex);
  std::int64_t bytes = 0;
  if (const auto found = KeptBlocks().find(block); found != KeptBlocks().end()) {
    bytes = found->second.bytes;
    KeptBlocks().erase(found);
  } else {
    bytes = static_cast<std::int64_t>(malloc_usable_size(block));
  }
  live.fetch_sub(bytes, std::memory_order_relaxed);
  return bytes;
}

void* HandedOut(void* block, std::size_t bytes) {
  if (block && Counting()) Keep(block, static_cast<std::int64_t>(bytes));
  return block;
}

}  // namespace

extern "C" {

// While no count runs, each passes straight on to glibc's own.
void* malloc(std::size_t size) noexcept {
  if (!Counting()) return __libc_malloc(size);
  return HandedOut(__libc_malloc(size), size);
}

void free(void* block) noexcept {
  if (!Counting()) return __libc_free(block);
  if (block) GiveBack(block);
  __libc_free(block);
}

void* calloc(std::size_t count, std::size_t size) noexcept {
  if (!Counting()) return __libc_calloc(count, size);
  return HandedOut(__libc_calloc(count, size), count * size);
}

void* realloc(void* block, std::size_t size) noexcept {
  if (!Counting()) return __libc_realloc(block, size);
  const std::int64_t before = block ? GiveBack(block) : 0;
  void* resized = __libc_realloc(block, size);
  // glibc frees the block when asked for none; on a failure the block stays as it was.
  if (resized) {
    Keep(resized, static_cast<std::int64_t>(size));
  } else if (block && size != 0) {
    Keep(block, before);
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
  return HandedOut(__libc_memalign(alignment, size), size);
}

void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept {
  return HandedOut(__libc_memalign(alignment, size), size);
}

int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
  if (alignment == 0 || alignment % sizeof(void*) != 0 ||
      !std::has_single_bit(alignment / sizeof(void*)))
    return EINVAL;
  void* block = __libc_memalign(alignment, size);
  if (!block) return ENOMEM;
  *out = HandedOut(block, size);
  return 0;
}

void* valloc(std::size_t size) noexcept { return HandedOut(__libc_valloc(size), size); }

// Asks for whole pages.
void* pvalloc(std::size_t size) noexcept {
  const auto page = static_cast<std::size_t>(getpagesize());
  return HandedOut(__libc_pvalloc(size), std::max((size + page - 1) / page, std::size_t{1}) * page);
}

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

void Stop() {
  counting.store(false, std::memory_order_seq_cst);
#ifndef BH_OWN_ALLOCATOR
  const std::scoped_lock lock(kept_mutex);
  KeptBlocks() = KeptMap();
#endif
}

void BeginLeavingOut() {
#ifndef BH_OWN_ALLOCATOR
  ++leaving_out;
#endif
}

void EndLeavingOut() {
#ifndef BH_OWN_ALLOCATOR
  --leaving_out;
#endif
}

std::int64_t Bytes() { return live.load(std::memory_order_seq_cst); }

void StartTracing(std::int64_t smallest, int depth) {
#ifndef BH_OWN_ALLOCATOR
  smallest_traced = smallest;
  depth_compared = depth;
  tracing.store(true, std::memory_order_seq_cst);
#endif
}

#ifndef BH_OWN_ALLOCATOR
namespace {

struct Made {
  std::int64_t bytes = 0;
  int blocks = 0;
};
using Sites = std::map<Calls, Made, std::less<>, Uncounted<std::pair<const Calls, Made>>>;

Sites& Marked() {
  static auto* sites = new (__libc_malloc(sizeof(Sites))) Sites();
  return *sites;
}

Sites HeldBySite() {
  Sites sites;
  const std::scoped_lock lock(kept_mutex);
  for (const auto& [block, kept] : KeptBlocks()) {
    if (!kept.calls[0]) continue;
    Calls calls = kept.calls;
    if (depth_compared > 0 && depth_compared < kFrames) {
      std::fill(calls.begin() + depth_compared, calls.end(), nullptr);
    }
    Made& made = sites[calls];
    made.bytes += kept.bytes;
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
