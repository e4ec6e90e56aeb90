#pragma once

namespace game {

/// The weights with which the battle AI scores each kind of action.
struct EvaluatePriority {
    double attack = 1;
    double waza = 1;
    double magic = 1;
    double heal = 1;
    double stateAttack = 1;
    double stateSupport = 1;
    double stateHeal = 1;
    double kill = 1;
};

}  // namespace game
