#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillMagic.h"
#include "game/model/behavior/SkillWaza.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/job/JobHolder.h"
#include "game/model/master/MasterRow.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/service/BattleService.h"
#include "support/RunTest.h"

namespace game {

/// A run with the real jobs and a new player record, in which a test makes just the skills and fighters that it needs.
class FighterTest : public RunTest {
protected:
    FighterTest();
    ~FighterTest() override;

    /// Loads master data that hold only these rows. A cell that a row lacks is empty.
    static void loadMaster(const std::map<std::string, std::vector<MasterRow>>& tables);

    /// A skill or ability outside the master data. It has an id of its own, and an ability has ten levels, unless the
    /// row says otherwise.
    template <class Kind>
    const Kind* define(MasterRow row) {
        if (!row.has("id")) row.set("id", 50000 + static_cast<int>(_skills.size()));
        if (!row.has("maxLevel")) row.set("maxLevel", 10);
        for (const char* column : {"lb1:type", "lb2:type", "lb3:type"}) {
            if (!row.has(column)) row.set(column, "");
        }
        return static_cast<const Kind*>(_skills.emplace_back(Kind::parse(row)).get());
    }
    LearnedAbility otherAbility(const char* type, double value);

    /// A level-1 member whose parameters are all 100.
    static MemberPtr makeMember(const Job* job = JobHolder::SENSHI);
    /// The same, on the roster but not in the party.
    static MemberPtr addToRoster(const Job* job = JobHolder::SENSHI);
    /// A record outside the master data, with 100 HP and 100 SP.
    EnemyInfo& defineEnemy(int id = 1);
    /// Puts a stage without any rule in play.
    Stage& playStage();
    static void startBattle(const MemberList& members, const EnemyList& enemies);

private:
    std::vector<std::unique_ptr<Skill>> _skills;
    std::vector<std::unique_ptr<EnemyInfo>> _enemyInfos;
    Stage _stage{{}};
};

}  // namespace game
