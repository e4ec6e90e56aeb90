/*
 * Appends steps to a battle's list, giving the scene to each one that is a BattleTask, and picks a
 * hit's sound by its weight.
 */
#include "game/scenes/battle/steps/BattleTaskBuilder.h"

#include "game/model/battler/Battler.h"
#include "game/scenes/battle/BattleScene.h"

namespace game {

BattleTaskBuilder& BattleTaskBuilder::append(FutureTask<>* task) {
    // The cast fails for a step of another kind, which is queued without a scene.
    if (auto* step = as<BattleTask>(task)) step->scene = _scene;
    _tasks.emplace_back(task);
    return *this;
}

BattleTaskBuilder& BattleTaskBuilder::message(const std::optional<std::string>& text, bool logged) {
    return text ? add<ShowBattleMessageTask>(*text, logged) : *this;
}

BattleTaskBuilder& BattleTaskBuilder::healNumber(const std::vector<int>& values, Targets targets) {
    return add<HealNumberTextTask>(std::vector<RisingNumber>(values.begin(), values.end()), targets);
}

BattleTaskBuilder& BattleTaskBuilder::spNumber(const std::vector<int>& values, Targets targets) {
    return add<SpNumberTextTask>(std::vector<RisingNumber>(values.begin(), values.end()), targets);
}

std::string BattleTaskBuilder::hitSoundFor(const std::vector<TargetResult>& hits) {
    // The bounds must run from high to low, since the first one reached wins: 50 damage to a
    // target with 100 max HP is a share of 0.5, below 0.7 but past 0.4, so se_attack_big. An empty
    // list of hits keeps the share at 0 and gets the small sound.
    constexpr std::pair<double, const char*> SOUND_FROM_SHARE[] = {
        {0.7, "se_attack_huge"}, {0.4, "se_attack_big"}, {0.15, "se_attack_normal"}};
    double share = 0;
    for (const TargetResult& hit : hits)
        share = std::max(share, static_cast<double>(hit.hpDamage) / hit.targetBattler->parameter().maxHp);
    for (const auto& [least, sound] : SOUND_FROM_SHARE)
        if (share >= least) return sound;
    return "se_attack_small";
}

}  // namespace game
