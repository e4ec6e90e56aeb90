#pragma once

#include <string>
#include <string_view>

#include "game/model/event/Direction.h"

namespace game {

/// Which edges of a tile can be crossed. The bit of a direction is set when a move that way may enter the tile, and
/// a move the other way may leave it: the bit of UP is the tile's lower edge.
class Passage {
public:
    static const Passage IMPASSABLE;
    static const Passage PASSABLE;

    /// Takes the low four bits.
    static constexpr Passage fromValue(int value) { return Passage(value & 0b1111); }
    /// Reads one hexadecimal digit; any other text is PASSABLE.
    static Passage fromString(std::string_view text);

    constexpr int value() const { return _value; }
    constexpr bool isAvailable(int direction) const {
        return Direction::isValid(direction) && (_value >> direction & 1);
    }
    constexpr bool up() const { return isAvailable(Direction::UP); }
    constexpr bool right() const { return isAvailable(Direction::RIGHT); }
    constexpr bool down() const { return isAvailable(Direction::DOWN); }
    constexpr bool left() const { return isAvailable(Direction::LEFT); }
    constexpr Passage AND(Passage other) const { return Passage(_value & other._value); }

    /// The open directions as arrows.
    std::string toString() const;

    bool operator==(const Passage&) const = default;

private:
    explicit constexpr Passage(int value) : _value(value) {}

    int _value;
};

inline constexpr Passage Passage::IMPASSABLE{0};
inline constexpr Passage Passage::PASSABLE{0b1111};

}  // namespace game
