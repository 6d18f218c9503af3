/*
 * Adds up the noted frees and calls malloc_trim once they reach 1 MiB, then counts from zero.
 */
#include "engine/base/heap_trim.h"

#include <malloc.h>

#include <utility>

namespace {

constexpr size_t kWorthTrimming = size_t{1} << 20;
size_t noted = 0;

}  // namespace

void NoteFreedInTheHeap(size_t bytes) { noted += bytes; }

void TrimTheHeapIfWorthIt() {
  if (noted < kWorthTrimming) return;
  noted = 0;
  malloc_trim(0);
}
