#pragma once

namespace platform {

/// Sets the memory allocator up for a long run of loads: large blocks, such as decoded pictures, are mapped on their
/// own and go back to the system when freed, rather than staying in the heap, and every thread shares a few heaps.
/// To be called first thing, before any thread starts.
void keepHeapCompact();
/// Gives the free pages inside the heaps back to the system. The allocator only gives back what is free at the top of
/// a heap, so that what a scene freed in between stays resident until it is reused; best called once a scene change
/// has freed what the scene left held.
void giveBackFreeMemory();

}  // namespace platform
