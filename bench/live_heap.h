// The heap that the program holds: the bytes asked for by every block that the allocator has
// handed out and not yet had back, counted at the allocator's door. The allocator's own stores of
// freed blocks (each thread's cache, its bins), and what it rounds a block up to, are not the
// program's and are not counted.
//
// The benchmark binary defines malloc and the rest of its family over glibc's own, so that every
// block of every thread passes through it. While no count runs, each call costs one load of a
// flag; while one does, each block is kept in a table with its bytes, under a lock.
#pragma once

#include <cstdint>

namespace live_heap {

// False in a build whose sanitizer brings an allocator of its own: nothing is counted there.
bool Counts();

// Starts counting from zero. Only what is handed out and given back while the count runs is
// counted, so a reading is what the heap gained since the start: the difference of two readings
// is exact when the count ran all the time between them. A block older than the count, given back
// during it, is counted by its usable size, as its bytes are not known.
void Start();
void Stop();

// Blocks that this thread makes between the two belong to somebody else in the process, such as
// the stand-in servers: they are neither counted nor, when given back, taken off. Calls nest.
void BeginLeavingOut();
void EndLeavingOut();

// Bytes handed out less bytes given back since Start. Negative when more was given back.
std::int64_t Bytes();

// Keeps, from now on, each block of `smallest` bytes or more that is handed out, with the calls
// that made it, until it is given back. Tracing every block slows the program some tenfold.
// Callers are told apart by their `depth` innermost calls, or by all that are kept when 0: a
// block that one caller makes from many places, and another gives back, then adds up at it.
void StartTracing(std::int64_t smallest = 0, int depth = 0);
// Notes what the traced blocks hold, by the calls that made them.
void MarkTraced();
// Prints the `most` callers whose blocks hold more than at the mark, each call as its file and the
// offset in it, for llvm-symbolizer.
void PrintTracedGrowth(int most);

}  // namespace live_heap
