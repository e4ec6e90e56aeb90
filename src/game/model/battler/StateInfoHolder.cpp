/*
 * Defines one constant object for each kind of battle state and hands out pointers to it by
 * constant, by id or by name. All three ways lead to the same object, which is what lets other
 * code compare kinds by address; a copy of a StateInfo would not compare equal. A new kind needs
 * its object, its row in STATES at the index of its id, and its public constant.
 */
#include "game/model/battler/StateInfoHolder.h"

#include <algorithm>

namespace game {

namespace {

// Extends a plain description with the trigger settings that Battler::checkTrigger reads, so that
// the holder acts by itself at the end of a turn.
StateInfoTriggered healingAtTurnEnd(StateInfo info) {
    constexpr int AUTO_HEAL_BEHAVIOR_ID = 11051;
    StateInfoTriggered state(std::move(info));
    state.behaviorId = AUTO_HEAL_BEHAVIOR_ID;
    state.timingRequirement = Timing::BEFORE_END_TURN;
    // At 100 the roll in matchTimingAndAction cannot fail.
    state.rate = 100;
    // No battlerRequirement is set beside it, so the holder is taken without a further condition.
    state.battlerRequirementTarget = BattlerRelation::SELF;
    state.values = {330};
    // Without this, checkTrigger would refuse the state while its holder is confused.
    state.triggeredWhenConfuse = true;
    return state;
}

// id, highest level, name, has an end message, colour,
// message for a member, message for anybody else, explanation
// clang-format off
const StateInfo BURN_STATE{StateId::BURN, 1, "やけど", true, 0xFF0000,
    "はやけどを負った。", "をやけどさせた。", "行動後ダメージをくらう"};
const StateInfo FROSTBITE_STATE{StateId::FROSTBITE, 1, "こごえ", true, 0x0000FF,
    "はこごえている。", "をこごえさせた。", "ときどき行動できない"};
const StateInfo BLIND_STATE{StateId::BLIND, 1, "目つぶし", true, 0x666666,
    "は目が見えなくなった。", "は目が見えなくなった", "攻撃が命中しにくい"};
const StateInfo SLEEP_STATE{StateId::SLEEP, 1, "眠り", true, 0x000000,
    "は眠ってしまった。", "を眠らせた。", "行動ができない"};
const StateInfo CONFUSE_STATE{StateId::CONFUSE, 1, "混乱", true, 0xFFFF00,
    "は混乱した。", "を混乱させた。", "勝手に行動する"};
const StateInfo SILENCE_STATE{StateId::SILENCE, 1, "沈黙", true, 0xFF00FF,
    "は魔法を封じられた", "の魔法を封じた。", "魔法が使えない"};
const StateInfo DISABLE_POSE_STATE{StateId::DISABLE_POSE, 1, "かまえ封じ", true, 0x000000,
    "はかまえを封じられた", "のかまえを封じた。", "かまえが変更できない"};
// The last bad state: isBad() compares ids with TIRED, so the position of an id in StateId decides
// whether a state counts as bad. The false means that its end is not announced.
const StateInfo TIRED_STATE{StateId::TIRED, 1, "息切れ", false, 0x000000,
    "は息切れをしている。", "を息切れさせた", "1ターン行動ができない"};
// Empty messages make needShowMessageWhenAdd() false, so it begins silently, yet its end is
// announced with the special text in createLostMessage().
const StateInfo ATTENTION_STATE{StateId::ATTENTION, 1, "挑発", true, 0x000000,
    "", "", "敵から攻撃されやすい"};
// The second level is shown under another name, which State::displayText() supplies.
const StateInfo CHARGE_STATE{StateId::CHARGE, 2, "チャージ", false, 0x000000,
    "は気合いをためている。", "は気合いをためている。", "1度だけダメージ増加"};
const StateInfo SHIELD_STATE{StateId::SHIELD, 1, "防御アップ", true, 0x0066FF,
    "の防御力があがった。", "の防御力があがった。", "防御力がアップ"};
const StateInfo WEAPON_STATE{StateId::WEAPON, 1, "攻撃アップ", true, 0xFF0066,
    "の攻撃力があがった。", "の攻撃力があがった。", "攻撃力がアップ"};
// Has two levels like CHARGE, but is displayed under the same name at both.
const StateInfo SPEED_STATE{StateId::SPEED, 2, "すばやさアップ", true, 0x00FF66,
    "のすばやさがあがった。", "のすばやさがあがった。", "すばやさがアップしている"};
const StateInfo MAGIC_SHIELD_STATE{StateId::MAGIC_SHIELD, 2, "魔法防御アップ", true, 0xFFFF00,
    "の魔法防御があがった。", "の魔法防御があがった。", "魔法防御がアップ"};
const StateInfo MAGIC_BARRIER_STATE{StateId::MAGIC_BARRIER, 1, "魔法バリア", true, 0xFFFF00,
    "の前に魔法バリアが展開した。", "の前に魔法バリアが展開した。", "魔法をはねかえす"};
// The one kind built as StateInfoTriggered. StateInfo::asTriggered() returns this object through
// the AUTO_HEAL constant.
const StateInfoTriggered AUTO_HEAL_STATE = healingAtTurnEnd({StateId::AUTO_HEAL, 1, "自己治癒", true, 0xFFFF00,
    "の新陳代謝が活性化し始める。", "の新陳代謝が活性化し始める。", "ターン終了時にHP回復"});
const StateInfo COUNTER_STATE{StateId::COUNTER, 1, "カウンター", true, 0xFFFF00,
    "は技にそなえている。", "は技にそなえている。", ""};
const StateInfo HIT_STATE{StateId::HIT, 1, "命中率アップ", true, 0x00CC99,
    "の命中率があがった。", "の命中率があがった。", "命中率がアップ"};
const StateInfo MAXHP_STATE{StateId::MAXHP, 1, "最大HPアップ", true, 0xFFFF00,
    "の最大HPが上がった。", "の最大HPが上がった。", "最大HPがアップ"};
// This id and NEAR_DEATH lie after TIRED, so isBad() is false for both. UPSET has its own end
// message, while NEAR_DEATH gets the general "の効果がきれた。".
const StateInfo UPSET_STATE{StateId::UPSET, 1, "動揺", true, 0xFF00FF,
    "は動揺した。", "を動揺させた。", "行動ができない"};
const StateInfo NEAR_DEATH_STATE{StateId::NEAR_DEATH, 1, "瀕死", true, 0xFF00FF,
    "は瀕死状態になった。", "を瀕死状態にした", "攻撃力が大幅に減少"};
// clang-format on

struct NamedState {
    // The identifier used for lookup, not the displayText shown to the player.
    std::string_view name;
    const StateInfo* info;
};

// By id.
constexpr NamedState STATES[] = {
    {"BURN", &BURN_STATE},
    {"FROSTBITE", &FROSTBITE_STATE},
    {"BLIND", &BLIND_STATE},
    {"SLEEP", &SLEEP_STATE},
    {"CONFUSE", &CONFUSE_STATE},
    {"SILENCE", &SILENCE_STATE},
    {"DISABLE_POSE", &DISABLE_POSE_STATE},
    {"TIRED", &TIRED_STATE},
    {"ATTENTION", &ATTENTION_STATE},
    {"CHARGE", &CHARGE_STATE},
    {"SHIELD", &SHIELD_STATE},
    {"WEAPON", &WEAPON_STATE},
    {"SPEED", &SPEED_STATE},
    {"MAGIC_SHIELD", &MAGIC_SHIELD_STATE},
    {"MAGIC_BARRIER", &MAGIC_BARRIER_STATE},
    {"AUTO_HEAL", &AUTO_HEAL_STATE},
    {"COUNTER", &COUNTER_STATE},
    {"HIT", &HIT_STATE},
    {"MAXHP", &MAXHP_STATE},
    {"UPSET", &UPSET_STATE},
    {"NEAR_DEATH", &NEAR_DEATH_STATE},
};

}  // namespace

// These constants and the rows of STATES point to the same objects, so a state restored by id
// equals the constant, as in the CHARGE test of State::displayText().
const StateInfo* const StateInfoHolder::BURN = &BURN_STATE;
const StateInfo* const StateInfoHolder::FROSTBITE = &FROSTBITE_STATE;
const StateInfo* const StateInfoHolder::BLIND = &BLIND_STATE;
const StateInfo* const StateInfoHolder::SLEEP = &SLEEP_STATE;
const StateInfo* const StateInfoHolder::CONFUSE = &CONFUSE_STATE;
const StateInfo* const StateInfoHolder::SILENCE = &SILENCE_STATE;
const StateInfo* const StateInfoHolder::DISABLE_POSE = &DISABLE_POSE_STATE;
const StateInfo* const StateInfoHolder::TIRED = &TIRED_STATE;
const StateInfo* const StateInfoHolder::ATTENTION = &ATTENTION_STATE;
const StateInfo* const StateInfoHolder::CHARGE = &CHARGE_STATE;
const StateInfo* const StateInfoHolder::SHIELD = &SHIELD_STATE;
const StateInfo* const StateInfoHolder::WEAPON = &WEAPON_STATE;
const StateInfo* const StateInfoHolder::SPEED = &SPEED_STATE;
const StateInfo* const StateInfoHolder::MAGIC_SHIELD = &MAGIC_SHIELD_STATE;
const StateInfo* const StateInfoHolder::MAGIC_BARRIER = &MAGIC_BARRIER_STATE;
// Keeps the derived type so that it converts to Triggered as well as to StateInfo.
const StateInfoTriggered* const StateInfoHolder::AUTO_HEAL = &AUTO_HEAL_STATE;
const StateInfo* const StateInfoHolder::COUNTER = &COUNTER_STATE;
const StateInfo* const StateInfoHolder::HIT = &HIT_STATE;
const StateInfo* const StateInfoHolder::MAXHP = &MAXHP_STATE;
const StateInfo* const StateInfoHolder::UPSET = &UPSET_STATE;
const StateInfo* const StateInfoHolder::NEAR_DEATH = &NEAR_DEATH_STATE;

// The id is the index, so STATES must stay in StateId order without gaps. Id 0 gives BURN and 20
// gives NEAR_DEATH; -1 or 21 gives null, which State::read() uses to drop an unknown state.
const StateInfo* StateInfoHolder::getById(int id) {
    return id >= 0 && id < std::ssize(STATES) ? STATES[id].info : nullptr;
}

// Needs the exact upper-case identifier, such as "MAXHP"; anything else gives null, which the
// caller has to handle.
const StateInfo* StateInfoHolder::getByName(std::string_view name) {
    const auto found = std::ranges::find(STATES, name, &NamedState::name);
    return found == std::end(STATES) ? nullptr : found->info;
}

}  // namespace game
