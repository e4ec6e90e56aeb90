#pragma once

namespace orvel {

/// A pair of whole numbers: a span for random draws, a least and a greatest count.
struct Range {
    int start = 0;
    int end = 0;

    int length() const { return end - start; }
    bool operator==(const Range&) const = default;
};

}  // namespace orvel
