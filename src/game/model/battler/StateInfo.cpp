/*
 * Chooses the messages shown when a state begins or ends, and exposes the trigger side of a state
 * that has one.
 */
#include "game/model/battler/StateInfo.h"

#include "game/model/battler/Battler.h"

namespace game {

const std::string& StateInfo::getMessageWhenAdd(const Battler& battler) const {
    return battler.isMember() ? addMessageForMember : addMessageForEnemy;
}

std::string StateInfo::createLostMessage(const std::string& name) const {
    switch (id) {
        case StateId::SLEEP: return name + "は目がさめた。";
        case StateId::SILENCE: return name + "は魔法が使えるようになった。";
        case StateId::DISABLE_POSE: return name + "は、かまえがとれるようになった。";
        case StateId::ATTENTION: return name + "の挑発の効果がきれた。";
        case StateId::UPSET: return name + "の動揺がなおった。";
        // BURN ends with "が治った。", SHIELD with "の効果がきれた。".
        default: return name + "の" + displayText + (isBad() ? "が治った。" : "の効果がきれた。");
    }
}

// StateInfo has no virtual methods, so dynamic_cast cannot find the Triggered base; the address
// identifies the kind instead.
const Triggered* StateInfo::asTriggered() const {
    return this == StateInfoHolder::AUTO_HEAL ? StateInfoHolder::AUTO_HEAL : nullptr;
}

}  // namespace game
