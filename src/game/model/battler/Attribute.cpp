/*
 * Converts attributes from master table ids and names, and to the letter shown to the player.
 */
#include "game/model/battler/Attribute.h"

#include "game/model/master/EnumNames.h"

namespace game {

namespace {

// Both tables follow the order of Attribute, whose value is the index: ICE is 1 and finds "氷".
constexpr std::string_view ATTRIBUTE_NAMES[] = {"FIRE", "ICE", "SPARK", "WIND", "DARK", "LIGHT"};
constexpr const char* ATTRIBUTE_LETTERS[] = {"火", "氷", "雷", "風", "闇", "光"};

}  // namespace

std::optional<Attribute> attributeById(int id) {
    return enumById<Attribute>(ATTRIBUTE_NAMES, id);
}

std::optional<Attribute> attributeByName(std::string_view name) {
    return enumByName<Attribute>(ATTRIBUTE_NAMES, name);
}

std::string displayText(Attribute attribute) {
    return ATTRIBUTE_LETTERS[attributeId(attribute)];
}

}  // namespace game
