#pragma once

#include <array>
#include <string_view>

namespace game {

/// The eight numbers, 0 to 255, from which a name's creature is drawn: the low byte of each word of its SHA-256 digest.
class NameNumbers {
public:
    explicit NameNumbers(std::string_view name);

    int jobSeed() const { return seedOf(0, 3); }
    int levelByte() const { return _numbers[1]; }
    int skillByte() const { return _numbers[2]; }
    /// 1 to 24.
    int skillLearnValue() const { return skillByte() % 24 + 1; }
    int personalityNumber() const { return _numbers[4]; }
    int knowledgeSeed() const { return seedOf(4, 5); }
    int lineNumber() const { return _numbers[5]; }
    int rareSeed() const { return seedOf(5, 6); }
    int individualitySeed() const { return seedOf(6, 7); }

private:
    int seedOf(int high, int low) const { return _numbers[high] * 256 + _numbers[low]; }

    std::array<int, 8> _numbers;
};

}  // namespace game
