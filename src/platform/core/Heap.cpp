#include "platform/core/Heap.h"

#include <malloc.h>

namespace platform {

namespace {

/// Blocks from this size on are mapped on their own. The allocator would otherwise raise it, up to 32 MB, each time a
/// block of that size is freed, so that after the first picture every later one came from the heap and its pages
/// stayed resident when it was freed.
constexpr int MAPPED_FROM_BYTES = 128 * 1024;
/// Free memory at the top of a heap beyond this goes back at once.
constexpr int TRIMMED_FROM_BYTES = 128 * 1024;
constexpr int HEAPS = 2;

}  // namespace

void keepHeapCompact() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, MAPPED_FROM_BYTES);
    mallopt(M_TRIM_THRESHOLD, TRIMMED_FROM_BYTES);
    mallopt(M_ARENA_MAX, HEAPS);
#endif
}

void giveBackFreeMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

}  // namespace platform
