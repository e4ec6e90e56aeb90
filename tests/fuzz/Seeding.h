#pragma once

#include <algorithm>

#include "platform/core/Bytes.h"

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

/// A custom mutator's work: now and then it starts again from a sound input, so that no corpus has to be kept.
inline size_t seedOrMutate(platform::ByteView sound, uint8_t* data, size_t size, size_t maxSize, unsigned random) {
    if (random % 64 != 0 || sound.size() > maxSize) return LLVMFuzzerMutate(data, size, maxSize);
    std::ranges::copy(sound, data);
    return sound.size();
}
