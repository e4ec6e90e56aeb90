/*
 * Defines the four roles as constants private to this file and publishes their addresses, so that
 * equal roles are always the same object.
 */
#include "game/model/party/BattlerRole.h"

namespace game {

namespace {

// attack, technique, magic, heal, state attack, state support, state cure, finishing blow
constexpr BattlerRole ATTACKER_ROLE{1, {1.5, 1.15, 0.3, 0.5, 0.1, 0.1, 0.3, 1.3}};
constexpr BattlerRole ALLROUNDER_ROLE{2, {1.2, 1, 1, 1, 1, 0.8, 0.8, 2}};
constexpr BattlerRole SHOOTER_ROLE{3, {1.5, 1, 1.3, 1.4, 1.5, 1, 1.1, 1.15}};
constexpr BattlerRole HEALER_ROLE{4, {0.8, 1, 1.2, 2, 1.2, 1.4, 1.5, 1.1}};

}  // namespace

// These pointers are constant-initialised, so they are already valid while other globals are being
// constructed.
const BattlerRole* const BattlerRole::ATTACKER = &ATTACKER_ROLE;
const BattlerRole* const BattlerRole::ALLROUNDER = &ALLROUNDER_ROLE;
const BattlerRole* const BattlerRole::SHOOTER = &SHOOTER_ROLE;
const BattlerRole* const BattlerRole::HEALER = &HEALER_ROLE;

// The match is exact and case-sensitive: "HEALER" is found, "Healer" gives null.
const BattlerRole* BattlerRole::getByName(std::string_view name) {
    if (name == "ATTACKER") return ATTACKER;
    if (name == "ALLROUNDER") return ALLROUNDER;
    if (name == "SHOOTER") return SHOOTER;
    if (name == "HEALER") return HEALER;
    return nullptr;
}

}  // namespace game
