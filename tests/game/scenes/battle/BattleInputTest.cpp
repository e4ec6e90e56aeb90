/*
 * Drives the battle's command input as a player would: choosing a card and its target, going back,
 * switching automatic battle, a full gauge and a failed escape. A test opens a battle by enemy
 * ids, taps through the phone, then reads `$battle()`, the members' `currentAction` and the text
 * on screen. Commands are given in party order, so party[0] has to be settled with a tap on an
 * enemy before anything about party[1]'s cards can be tested.
 */
#include "support/screens/BattleScreenTest.h"

#include "game/model/behavior/SkillUse.h"
#include "game/scenes/battle/ui/PronounceWindow.h"
#include "game/scenes/battle/ui/UiChoiceActionHelper.h"
#include "game/ui/widget/ToggleButton.h"

namespace game {

namespace {

constexpr int FIRE = 10011;
constexpr int THUNDER = 10021;
constexpr int HEAL_MIST = 10006;

using BattleInputTest = BattleScreenTest;

TEST_F(BattleInputTest, NothingElseAnswersWhileACardRisesToItsTargetStep) {
    makeTough(*party[1]);
    party[1]->learnSkill(skill(FIRE));
    openBattle({2, 1});
    tapEnemy(0);
    phone().wait(0.2);

    // The press goes straight to the button's signal, and the back and the enemy tap follow
    // without a `wait` of their own, so that both come before the prompt for a target does.
    scene->ui->choiceHelper->skillButtonContainer->buttons[0]->sigPush.dispatch(nullptr);
    phone().back();
    tapEnemy(0);
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("タッチしてください"); }, 1));
    // Tells which input was answered by mistake: the back would have returned to party[0], and the
    // tap on the enemy would have moved on to party[2].
    EXPECT_EQ($battle().currentBattler, party[1]);

    tapEnemy(1);
    EXPECT_EQ($battle().currentBattler, party[2]);
    // The early tap on enemy 0 must leave no trace: party[0] keeps the target of its own tap, and
    // party[1] gets enemy 1 from the tap after the prompt.
    EXPECT_EQ(party[0]->currentAction->choicedTargetBattler, enemy(0));
    EXPECT_EQ(party[1]->currentAction->behavior, skill(FIRE));
    EXPECT_EQ(party[1]->currentAction->choicedTargetBattler, enemy(1));
}

TEST_F(BattleInputTest, TheCardsStandAsideForTheTargetStepAndComeBackWhenItIsRefused) {
    makeTough(*party[1]);
    party[1]->learnSkill(skill(HEAL_MIST));
    openBattle({2});
    tapEnemy(0);
    phone().wait(0.2);
    const SkillButtonContainer& cards = *scene->ui->choiceHelper->skillButtonContainer;
    const DisplayObject& back = *scene->ui->view->StatusComponentView_->ReturnButtonMini2_;
    phone().tap("ヒールミスト");
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("ヒールミストを使いますか？"); }, 1));
    EXPECT_FALSE(cards.visible()) << "they would show through the step's backdrop";
    EXPECT_FALSE(back.visible());
    phone().tap("いいえ");
    EXPECT_TRUE(cards.visible() && cards.touchable());
    EXPECT_TRUE(back.visible());
    EXPECT_EQ($battle().currentBattler, party[1]);
}

TEST_F(BattleInputTest, GoingBackPassesOverThoseWhoCannotAct) {
    openBattle({2});
    // Put to sleep before party[0] has its command, so that the input goes from party[0] straight
    // to party[2], and back the same way.
    party[1]->addState(StateInfoHolder::SLEEP, 3);
    tapEnemy(0);
    EXPECT_EQ($battle().currentBattler, party[2]);
    phone().back();
    EXPECT_EQ($battle().currentBattler, party[0]);
    // There is nobody before party[0], so this back leaves the members' input for the first menu,
    // and the wait lets the sprites return to their resting height.
    phone().back();
    phone().wait(0.5);
    EXPECT_TRUE(phone().shows("オートバトル"));
    for (const BattleMemberSprite* sprite : scene->space->memberSprites)
        EXPECT_EQ(sprite->y(), BattleMemberSprite::ALIVE_Y);
}

TEST_F(BattleInputTest, AFullGaugeLocksTheCommandsOnlyWhileACompanionTravels) {
    // The flag is set and not cleared in the loop, so the pass without the companion has to come
    // first.
    for (const bool hasCompanion : {false, true}) {
        if (hasCompanion) record().gflags.set(FlagId::EXIST_PIRUKE);
        record().setPirukeSkillPoint(100);
        openBattle({2});
        EXPECT_EQ(scene->ui->view->BattleActionButtons_->touchable(), !hasCompanion);
        EXPECT_EQ(scene->pirukeAnime->clipId(), "age");
        abandonBattle();
    }
}

TEST_F(BattleInputTest, SwitchingAutomaticBattleOffOpensTheInputAfterTheTurn) {
    for (const MemberPtr& member : party) makeTough(*member);
    openBattle({2});
    makeTough(*enemy(0));
    phone().tap("オートバトル");
    tap(scene->ui->autoToggle);
    phone().wait(0.3);
    EXPECT_TRUE(phone().shows("オートバトルOFF"));
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("戦う"); }, 30));
    EXPECT_EQ($battle().turn, 2);
    // The common beginning of オートバトルON and オートバトルOFF, so one check rules out both labels.
    EXPECT_FALSE(phone().shows("オートバトルO"));
}

TEST_F(BattleInputTest, AutomaticBattleEndsWithItsTurnWhenTheCompanionsHelpIsDueWithOrWithoutTheCompanion) {
    for (const bool hasCompanion : {false, true}) {
        if (hasCompanion) record().gflags.set(FlagId::EXIST_PIRUKE);
        record().setPirukeSkillPoint(0);
        openToughBattle({2});
        phone().tap("オートバトル");
        ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("オートバトルON"); }, 5)) << hasCompanion;
        // The gauge fills during the first automatic turn.
        record().setPirukeSkillPoint(100);
        ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("戦う"); }, 30)) << hasCompanion;
        // Turn 2 means that one automatic turn was played out and that the menu came back before
        // another began.
        EXPECT_EQ($battle().turn, 2) << hasCompanion;
        EXPECT_FALSE(phone().shows("オートバトルO")) << hasCompanion;
        abandonBattle();
    }
}

TEST_F(BattleInputTest, AFailedEscapeCostsTheTurnAndPendingThunderIsListed) {
    for (const MemberPtr& member : party) makeTough(*member);
    openBattle({2});
    $battle().enableEscape = false;
    perform(party[0], skill(THUNDER));
    // Set by hand so that the thunder is still waiting after the lost turn; the list then reads
    // 1ターン後.
    $battle().delayActions.front()->count = 3;
    $o()->juggler()->speed = 1;
    phone().tap("逃げる");
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("しかし、逃げ切れない！"); }, 2));
    ASSERT_TRUE(phone().waitUntil([&] { return phone().shows("1ターン後"); }, 30));
    // Full HP shows both that the party did not strike in the lost turn and that the thunder has
    // not yet fallen.
    EXPECT_EQ(enemy(0)->hp, enemy(0)->parameter().maxHp);
    EXPECT_EQ(find<PronounceWindow>()->height(), 34);
    phone().wait(0.5);
    shot("battle-pending-thunder");
}

}  // namespace

}  // namespace game
