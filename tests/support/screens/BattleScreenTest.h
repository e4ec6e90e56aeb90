/*
 * Runs real battles on screen for tests. openBattle pushes the scene and waits until a command can
 * be chosen; from there a test taps, or has perform play a single action, and abandonBattle or
 * waitForReturn sees the scene off. The scene is held by a weak reference, so the fixture does not
 * keep it alive, and its turning null is the sign that the battle is over.
 */
#pragma once

#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/party/EnemyParty.h"
#include "game/model/party/MemberParty.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/battle/BattleController.h"
#include "game/scenes/battle/BattleScene.h"
#include "game/service/BattleService.h"
#include "game/service/MasterService.h"
#include "support/screens/GameScreenTest.h"

namespace game {

/// A party of three on the first stage, with the game's own master data.
class BattleScreenTest : public GameScreenTest {
protected:
    BattleScreenTest() : GameScreenTest({.realMaster = true}) {
        for (const int flag : {FlagId::UNLOCK_SURBAN, FlagId::UNLOCK_CHLOE}) record().gflags.set(flag);
        for (const char* name : {"いち", "にい", "さん"}) party.push_back(addMember(name, JobHolder::SENSHI, 10));
        record().currentStageState = std::make_shared<StageState>($master().getStageById(1));
    }

    /// Steps frames up to the first command input. A defeat returns.
    void openBattle(std::vector<int> front, std::vector<int> back = {}) {
        // The fixture shares this data with the scene, so a test can still read it once the scene
        // has gone.
        data = std::make_shared<BattleSceneData>(BattleSceneData{.enableEscape = true, .allowLose = true});
        data->enemyPartyInfo = {std::move(front), std::move(back)};
        scene = enter<BattleScene>(data);
        // Twenty times the normal speed lets the opening show end well within the 30 seconds
        // allowed.
        $o()->juggler()->speed = 20;
        ASSERT_TRUE(phone().waitUntil([&] { return scene->ui->view->BattleActionButtons_->visible(); }, 30));
    }

    /// Walks out of the battle, wherever it stands.
    void abandonBattle() {
        scene->controller->transitMapEventScene();
        waitForReturn();
    }

    void waitForReturn() {
        // The scene must be gone and the top layer empty, so nothing laid over the screen is left
        // to take the next tap.
        ASSERT_TRUE(phone().waitUntil([&] { return !scene && $o()->topLayer()->numChildren() == 0; }, 30));
    }

    /// Shows one action while the input waits, at a high speed.
    void perform(const BattlerPtr& subject, const Behavior* behavior, BattlerPtr target = nullptr) {
        // The action is set on the subject first, because processAction is handed only the
        // subject. finish throws if the show takes longer than 30 seconds.
        subject->currentAction = std::make_shared<Action>(subject, behavior, std::move(target));
        $o()->juggler()->speed = 20;
        finish(scene->controller->processAction(subject), 30);
    }

    // Gives null for a skill that is not a SkillUse.
    static const SkillUse* skill(int id) { return dynamic_cast<const SkillUse*>($master().getSkillById(id)); }
    static EnemyPtr enemy(int index) { return $battle().enemyParty->enemys().at(index); }
    // The index counts the front row's sprites only.
    void tapEnemy(int index) const { tap(scene->space->frontEnemySprites.at(index)->touchQuad); }

    static void makeTough(Battler& battler) {
        battler.nakedParameters.maxHp = battler.nakedParameters.maxSp = 5'000'000;
        battler.refreshParameters();
        // Set after the refresh and below the maximum of 5,000,000, so that there is room both for
        // heavy damage and for healing.
        battler.hp = battler.sp = 2'000'000;
    }

    void openToughBattle(std::vector<int> front, std::vector<int> back = {}) {
        // Members are made tough before the battle opens, but the enemies only after it, since
        // openBattle is what brings them into being.
        for (const MemberPtr& member : party) {
            member->healAll();
            makeTough(*member);
        }
        openBattle(std::move(front), std::move(back));
        for (const EnemyPtr& foe : $battle().enemyParty->enemys()) makeTough(*foe);
    }

    void expectEverybodyInPlace() const {
        for (int slot = 0; const BattleMemberSprite* sprite : scene->space->memberSprites) {
            // Slots are 110 apart: 50, 160, 270. A fallen member's position is not checked, but it
            // still uses up its slot, so those after it are measured correctly.
            if (sprite->member->isAlive()) EXPECT_EQ(sprite->position(), Point(50 + 110 * slot, 372));
            ++slot;
        }
        for (const EnemySprite* sprite : scene->space->getAliveFrontEnemySprite()) EXPECT_EQ(sprite->y(), 208);
        EXPECT_FALSE(scene->space->supporterSprite->member);
        // White is the neutral tint, so a flash or darkening left over from an effect would fail
        // here.
        EXPECT_EQ(scene->space->background->color(), 0xFFFFFFu);
    }

    MemberList party;
    std::shared_ptr<BattleSceneData> data;
    // Null before openBattle and again after the scene is destroyed.
    WeakRef<BattleScene> scene;
};

}  // namespace game
