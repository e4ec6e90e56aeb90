#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace game {

/// The numbers that index attribute rates and reductions.
struct AttributeId {
    enum : int { FIRE, ICE, SPARK, WIND, DARK, LIGHT, COUNT };
};

/// The six elements of attacks and resistances.
enum class Attribute { FIRE, ICE, SPARK, WIND, DARK, LIGHT };

constexpr int attributeId(Attribute attribute) {
    return static_cast<int>(attribute);
}

std::optional<Attribute> attributeById(int id);
/// By the constant's name, as the master tables write it.
std::optional<Attribute> attributeByName(std::string_view name);
/// One letter, such as "火".
std::string displayText(Attribute attribute);

}  // namespace game
