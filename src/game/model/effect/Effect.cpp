/*
 * Maps an anchor's text id to its enumerator through a list kept in the enum's order.
 */
#include "game/model/effect/Effect.h"

#include "game/model/master/EnumNames.h"

namespace game {

std::optional<EffectPosition> effectPositionById(std::string_view id) {
    static constexpr std::string_view IDS[] = {"center", "bottom", "top", "all"};
    return enumByName<EffectPosition>(IDS, id);
}

}  // namespace game
