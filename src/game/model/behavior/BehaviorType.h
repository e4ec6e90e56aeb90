#pragma once

#include <optional>
#include <string_view>

namespace game {

/// What a behaviour does. Master tables name a type by its constant.
enum class BehaviorType {
    ATTACK,
    DAMAGE,  // physical from a technique, magical from a magic
    HEAL,
    ADD_STATE,
    REMOVE_STATE,
    REVIVE,
    DEATH,
    CURSE,
    STEAL,
    BLAST,
    RAIN_CLOUD,  // every thunder comes a turn sooner
    AVOID,
    GUARD,
    POSE,
    NONE,
    ESCAPE,
    PRONOUNCE,  // queues another skill as a delayed action
    SUMMON,
    ADD_SP,
    SPEAK,
    WAIT,
    EXP_BOOST,
    DROP_BOOST,
    MONEY_BOOST,
    REMOVE_ALL_BAD_STATE,
    CALL_FRIEND,
    MYORUNE,  // the power of words: an enemy creates a new enemy
};

std::optional<BehaviorType> behaviorTypeFromName(std::string_view name);
std::string_view nameOf(BehaviorType type);

}  // namespace game
