// Memory that is freed in the middle of the heap stays the process's until the heap is told to give
// its free pages back. Large frees are noted as they happen, and the heap is told once enough has
// come together, at the end of a frame. Main thread only.
#pragma once

#include <cstddef>

void NoteFreedInTheHeap(size_t bytes);
// Gives the heap's free pages back to the system when a megabyte or more was noted since the last
// time.
void TrimTheHeapIfWorthIt();
