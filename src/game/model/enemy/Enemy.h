#pragma once

#include <string>
#include <vector>

#include "game/model/battler/Battler.h"
#include "game/model/enemy/EnemyInfo.h"

namespace game {

/// An enemy of one battle, which chooses its own actions.
class Enemy : public Battler {
public:
    /// The demon king of the scripted battle, and his true form.
    static constexpr int ID_EVENT_MAOU = 106;
    static constexpr int ID_REAL_MAOU = 107;

    double hpCorrection = 1;
    std::string nameSuffix;
    bool isBack = false;
    int nextSuperSkillTurn = 0;
    int speakCount = 0;

    /// The record must outlive the enemy.
    Enemy(const EnemyInfo* info, double correction, std::string suffix);

    static EnemyPtr createFromEnemyInfo(const EnemyInfo* info, double correction, std::string suffix = "");
    static EnemyList createFromEnemyInfoVector(const std::vector<const EnemyInfo*>& infos, double correction);

    const EnemyInfo* info() const { return _info; }
    /// Rebuilds the enemy from the record under the rules of the stage in play, with full HP and SP.
    void setInfo(const EnemyInfo* info);

    bool needUseSuperSKill() const;
    /// A weighted draw among what it can do now; doing nothing when there is no choice.
    const Behavior* choiceBehavior(const Behavior* excluded = nullptr) const;
    /// Whom the power of words can create; a repeated id is that much likelier.
    std::vector<int> getCreatableEnemyIds() const;

    bool isEnemy() const override { return true; }
    void prepareAction() override;
    void refreshParameters() override;
    const BattlerRole* role() const override { return _info->role; }
    EnemyPtr getCallableFriend(const Action& action) const override;

private:
    void applyStageRules();
    bool considers(const Behavior* behavior) const;
    bool canPayFor(const Behavior* behavior) const;

    const EnemyInfo* _info = nullptr;
};

}  // namespace game
