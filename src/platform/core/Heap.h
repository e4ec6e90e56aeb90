#pragma once

namespace platform {

/// Sets the memory allocator up for a long run of loads: large blocks, such as decoded pictures, are mapped on their
/// own and go back to the system when freed, rather than staying in the heap, and every thread shares a few heaps.
/// To be called first thing, before any thread starts.
void keepHeapCompact();

}  // namespace platform
