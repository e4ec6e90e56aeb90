/*
 * Exercises the status window of a creature with its layers: skill details, level bonuses, state
 * list, sharing, and the removal of individualities for crystals. Most tests add a creature, call
 * open, and then tap by visible text or by position, with pauses for the animations. Money, skills
 * and favourites are checked on the record or the member, and once after a reload from storage.
 * The last tests place single parts on the top layer and compare their coordinates.
 */
#include "game/model/battler/StateInfoHolder.h"
#include "game/service/UserDataService.h"
#include "game/service/history/HistoryService.h"
#include "game/task/member/ShowStatusDetailWindowTask.h"
#include "game/ui/widget/ToggleButton.h"
#include "game/view/member/ChoiceItemWindow.h"
#include "game/view/member/RemoveIndividualityWindow.h"
#include "game/view/member/SimpleStatusWindow.h"
#include "game/view/member/StateIconContainer.h"
#include "game/view/member/StatusDetailContent.h"
#include "game/view/member/StatusDetailWindow.h"
#include "game/view/skill/SkillLevelBonuslWindow.h"
#include "game/view/ui/DetailOverlay.h"
#include "platform/core/Json.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

// The inherited constructors let a derived fixture choose another screen size.
class StatusWindowTest : public CreatureWindowTest {
protected:
    using CreatureWindowTest::CreatureWindowTest;

    // Starts the window and lets it finish opening. The future completes when the window is
    // closed, so a test that only looks at the open window can ignore it.
    Future<> open(const MemberPtr& member) {
        const Future<> closed = VelquinUi::showDetailStatus(member, nullptr);
        advance(0.4);
        return closed;
    }

    void scrollDown() {
        // An upward drag of 340 pixels, followed by time for the scrolling to come to rest. On the
        // short screen it starts on top of a skill.
        phone().drag({160, 370}, {160, 30});
        advance(1.5);
    }

    /// The child of that container that shows the text.
    static const TextField& textOf(const DisplayObjectContainer& container, std::string_view text) {
        // Looks at direct children only and wants the whole text to match. A text that is absent
        // throws with its wording, so a test stops there instead of comparing a wrong position.
        for (int index = 0; index < container.numChildren(); ++index)
            if (const auto* field = as<TextField>(container.getChildAt(index)); field && field->text() == text)
                return *field;
        throw Error(fmt::format("No text {}", text));
    }

    /// From an open status window to the question.
    void askToRemove(const std::string& individuality) {
        // The list writes a bullet before each name. The individuality must be in view, and its
        // name must include a ＋ suffix where it has one.
        phone().tap("・" + individuality);
        phone().tap("この個性を消す");
        advance(0.7);
    }
};

class ShortStatusWindowTest : public StatusWindowTest {
protected:
    ShortStatusWindowTest() : StatusWindowTest(SHORT_SCREEN) {}
};

TEST_F(StatusWindowTest, ASkillOpensItsDetailsAndTheBackKeyClosesOneLayerAtATime) {
    const MemberPtr member = addCreature({"FLAME_SLASH", "HEAL", "RUSH", "ATTACKER", "COUNTER_FIRE", "BORN_VERSATILE"});
    member->knowledge = {1, 9999, 19, 20};
    // Each point is shown as 10, and level n takes n points. Four points use up 1 for level 1 and
    // 2 for level 2, leaving 1 in level 3: 10 / 30.
    member->getLearnedSkill(skill("HEAL"))->addExp(4);
    // The raised speed must come out in WEAK_TEXT_COLOR and the lowered hit in STRONG_TEXT_COLOR,
    // as compared below.
    member->nakedParameters.speed += 5;
    member->nakedParameters.hit -= 5;
    const Future<> closed = open(member);
    shot("status");
    const auto* window = find<StatusDetailWindow>();
    EXPECT_DOUBLE_EQ(window->globalBounds().y, 8);
    EXPECT_EQ(window->view->tfSpeed->color(), UiColors::WEAK_TEXT_COLOR);
    EXPECT_EQ(window->view->tfHit->color(), UiColors::STRONG_TEXT_COLOR);
    EXPECT_EQ(window->view->tfHp->text(), std::to_string(member->parameter().maxHp));

    phone().tap("ヒール");
    showsAll({"消費MP", "効果", "対象", "スキルレベル", "10 / 30"});
    shot("status-skill");
    phone().tap("ボーナス一覧");
    shot("status-bonus");
    // Only the topmost layer, the bonus list, may close; the skill's details underneath have to
    // remain.
    phone().back();
    EXPECT_FALSE(find<SkillLevelBonuslWindow>());
    EXPECT_TRUE(phone().shows("消費MP"));
    phone().tap({100, 304});  // On the level window, which lets the tap through.
    EXPECT_FALSE(find<DetailOverlay>());
    phone().back();
    finish(closed);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

TEST_F(ShortStatusWindowTest, ItScrollsDownToTheFavouriteSwitchOnceThatIsUnlocked) {
    const MemberPtr member = addCreature({"FLAME_SLASH", "HEAL"});
    // Puts the cap where the creature's level has no room left, so the line about the next level
    // gives way to the message that it cannot rise.
    member->setMaxLevel(30);
    const Future<> closed = open(member);
    shot("status-short");
    EXPECT_TRUE(phone().shows("レベルはこれ以上あがりません"));
    EXPECT_FALSE(phone().shows("次レベル"));
    scrollDown();
    EXPECT_FALSE(find<DetailOverlay>()) << "a drag that begins on a skill is no tap";
    // No ballId has been set yet, so the origin reads as unknown; the second half sets one and
    // expects a birthplace.
    showsAll({"不明", "ステージ2-3をクリアすると"});
    phone().tap("戻る");
    // The first window has to be gone before another is opened, since find and tap by text would
    // otherwise meet two of them.
    finish(closed);

    // Eight cleared stages satisfy the condition that the message words as clearing stage 2-3.
    record().addClearStageCount(8);
    member->ballId = 1;
    open(member);
    scrollDown();
    tap(find<ToggleButton>());
    advance(0.5);
    shot("status-favourite");
    EXPECT_TRUE(member->getFavo());
    showsAll({"から誕生", "お気に入りに登録されています"});
}

TEST_F(StatusWindowTest, InBattleItShowsStatesAndOffersNoRemoval) {
    // Differs from the base scene only in reporting a battle, which is what makes the window drop
    // the next level and the removal button.
    struct Fight : RpgVelquinBaseScene {
        bool isBattle() const override { return true; }
    };
    enter<Fight>();
    const MemberPtr member = addCreature({"BORN_VERSATILE"});
    member->addState(StateInfoHolder::BURN, 3);
    member->addState(StateInfoHolder::CONFUSE, 3);
    // The 2 makes this a double charge, listed under its own name, バイチャージ, in the state list.
    member->addState(StateInfoHolder::CHARGE, 3, 2);
    open(member);
    EXPECT_FALSE(phone().shows("次レベル"));

    tap(find<StateIconContainer>());
    shot("status-states");
    showsAll({"寿限無寿限無五劫の状態", "バイチャージ"});
    phone().tap({160, 284});
    phone().tap("・多芸多才");
    EXPECT_TRUE(find<DetailOverlay>());
    EXPECT_FALSE(phone().shows("この個性を消す"));
}

TEST_F(StatusWindowTest, ItStepsAsideWhileTheCreatureIsShared) {
    const Future<> closed = open(addCreature());
    find<StatusDetailWindow>()->refresh();  // A rebuilt content has to hide the window too.
    phone().tap({52, 40});
    advance(2);
    EXPECT_EQ($o()->container()->currentScene()->className(), "ShareMemberScene");
    // The windows are hidden, not removed, while the other scene is shown; that is how the same
    // window can come back afterwards.
    for (const auto& object : $o()->topLayer()->children()) EXPECT_FALSE(object->visible());

    phone().back();
    advance(2);
    // Returning from the share scene must not count as closing the window. Only its own button
    // completes the future.
    EXPECT_FALSE(closed.isCompleted());
    showsAll({"ステータス"});
    phone().tap("戻る");
    finish(closed);
}

TEST_F(StatusWindowTest, EachRemovalOfAnIndividualityCostsMore) {
    const MemberPtr member = addCreature();
    record().addFreeCrystal(75);
    open(member);
    // The 75 crystals pay for 10 + 20 + 40 = 70. The fourth removal costs 60 with 5 left, so the
    // last pass is the one that is refused.
    for (const int price : {10, 20, 40, 60}) {
        // The list is changed behind the window's back, so refresh is needed before the new entry
        // can be tapped. Level 3 is displayed as ＋2.
        member->individualities.emplace_back(LearnedSkill(skill("BORN_VERSATILE"), 3));
        find<StatusDetailWindow>()->refresh();
        const int before = record().crystal();
        askToRemove("多芸多才＋2");
        shot("remove-individuality");
        phone().tap(fmt::format("{} で消す", price));
        // A refused purchase leaves the loop early, with the message and the question still open
        // for the checks that follow.
        if (price > before) break;

        advance(0.5);
        EXPECT_EQ(before - record().crystal(), price);
        EXPECT_FALSE(find<DetailOverlay>() || find<RemoveIndividualityWindow>() || phone().shows("・多芸多才"));
    }
    showsAll({"クリスタルが足りません", "消した回数: 3回"});
    EXPECT_EQ(record().crystal(), 5);
    EXPECT_EQ(member->individualities.size(), 1U);
    // The newest history entry still belongs to the third removal, so the refused one has added
    // none after it.
    EXPECT_EQ($history().historyQueue().back()["useCrystal"], 40);

    phone().back();
    advance(2);
    // Back takes away the question but leaves the individuality's details, from which it can be
    // asked again.
    EXPECT_FALSE(find<RemoveIndividualityWindow>());
    EXPECT_TRUE(phone().shows("この個性を消す"));
    shot("status-individuality");
}

TEST_F(StatusWindowTest, ALostSlotForcesAChoiceWhichIsSaved) {
    const MemberPtr member = addCreature({"BORN_VERSATILE"}, JobHolder::CHOMIN);
    const int slots = member->job->maxSkillNum();
    // Runs to slots inclusive and so teaches one skill more than the job alone allows;
    // BORN_VERSATILE provides the extra slot. With 4 slots the ids are 11000 to 11004.
    for (int i = 0; i <= slots; ++i) member->learnSkill($master().getSkillById(11000 + i));
    // A copy, because the member's own list is about to shrink.
    const std::vector<LearnedSkillUse> before = member->skillUses;
    record().addFreeCrystal(10);
    open(member);
    askToRemove("多芸多才");
    phone().tap("10 で消す");
    advance(2);

    // Giving up a skill cannot be declined here: after three back presses the choice still has to
    // be there with its rows.
    for (int press = 0; press < 3; ++press) phone().back();
    const auto rows = findAll<ChoiceItem>();
    ASSERT_EQ(std::ssize(rows), slots + 1);
    // Ticks from the bottom row up and leaves out row 0, which makes exactly as many ticks as
    // there are slots.
    for (int i = slots; i > 0; --i) tap(rows[i]->checkBox);
    shot("choice-keep");
    phone().tap("OK");
    advance(1);
    EXPECT_FALSE(find<RemoveIndividualityWindow>());
    showsAll({fmt::format("{0} / {0}", slots)});

    // Loads the stored data again, so the comparison proves that the choice was saved. The member
    // is then fetched by its id from the loaded record.
    $userData().load();
    // The kept skills follow the order of ticking: the old list reversed, without its first entry.
    // With 4 slots, skills 0 to 4 become 4, 3, 2, 1.
    EXPECT_EQ(record().getMember(member->memberId)->skillUses, std::vector(before.rbegin(), before.rend() - 1));
}

TEST_F(StatusWindowTest, EachCardOpensItsOwnCreature) {
    const MemberPtr second = addMember("ポチ", JobHolder::DOG, 120);
    // Both cards are on the stage at once, so a button wired to the wrong creature would show up.
    $(make<SimpleStatusWindow>(addCreature())).pos(10, 40).addTo($o()->topLayer());
    const auto card = $(make<SimpleStatusWindow>(second)).pos(175, 40).addTo($o()->topLayer());
    shot("status-cards");
    tap(card->DetailInfoSmallButton_);
    EXPECT_EQ(find<StatusDetailWindow>()->member, second);
}

TEST_F(StatusWindowTest, StateIconsKeepToTheirLimitAndFollowRemovals) {
    const MemberPtr member = addCreature();
    for (const StateInfo* info :
         {StateInfoHolder::BURN, StateInfoHolder::SLEEP, StateInfoHolder::BLIND, StateInfoHolder::SILENCE})
        member->addState(info, 3);
    // The last argument limits the row to three icons. With four states the third place goes to
    // the "more" icon instead of a state.
    const auto row = $(make<StateIconContainer>(member, HAlign::CENTER, 16, 2, 3)).addTo($o()->topLayer());
    row->refresh(member->states);
    EXPECT_EQ(as<Image>(row->getChildAt(2))->texture(), Atlas_component_new::icon_more0000());

    // From here on refresh is not called; the row has to follow the member's removals by itself.
    // Three states fit the limit, so the "more" icon must vanish.
    member->removeState(StateInfoHolder::BURN);
    EXPECT_NE(as<Image>(row->getChildAt(2))->texture(), Atlas_component_new::icon_more0000());
    member->removeState(StateInfoHolder::SLEEP);
    // Two icons are left, centred on the row's own origin: they reach from x -22 to 22.
    EXPECT_EQ(row->bounds(), (Rectangle{-22, -10, 44, 36}));
    member->removeAllState();
    EXPECT_EQ(row->numChildren(), 0);
}

TEST_F(StatusWindowTest, TheLastSectionsAndTheStateListStandWhereTheLayoutPutsThem) {
    const MemberPtr member = addCreature();
    const auto content = $o()->topLayer()->addChild(make<StatusDetailContent>(member));
    EXPECT_EQ((std::array{content->tfName->width(), content->tfName->height()}), (std::array{220.0, 20.0}));
    const DisplayObjectContainer& texts = *content->textContainer;
    // Section titles stand 1 above their bands.
    const double origin = textOf(texts, "出生").y() + 1;
    const double favourite = textOf(texts, "お気に入り").y() + 1;
    // Everything below is measured from the two bands. With the origin band at y 200, its text is
    // at 220, the favourite band at 250 and its text at 270.
    EXPECT_EQ(textOf(texts, "不明").y(), origin + 20);
    EXPECT_EQ(favourite, origin + 50);
    EXPECT_EQ(textOf(texts, "お気に入り機能は、ステージ2-3をクリアすると使用できます").y(), favourite + 20);
    // A child of 1 by 1 marks where the content ends. It has no name to ask for, so it is found by
    // its size.
    double end = 0;
    for (int index = 0; index < content->numChildren(); ++index)
        if (const DisplayObject* child = content->getChildAt(index); child->width() == 1 && child->height() == 1)
            end = child->y();
    EXPECT_EQ(end, favourite + 20);

    // Takes the content off the layer before the state list is put there, so that the screenshot
    // shows the list alone.
    content->removeFromParent();
    member->addState(StateInfoHolder::BURN, 3);
    member->addState(StateInfoHolder::CHARGE, 3, 2);
    const auto list = $(make<StateDetailWindow>(*member, member->states)).pos(20, 100).addTo($o()->topLayer());
    shot("state-list");
    const Rectangle title = textOf(*list, member->displayName + "の状態").bounds();
    // The title's box starts at x 0 and is as wide as the window, so centring the text inside it
    // centres it on the window.
    EXPECT_EQ((std::array{title.x, title.y, title.width}), (std::array{0.0, 9.0, StateDetailWindow::WIDTH}));
    const Rectangle name = textOf(*list, member->states.front().displayText()).bounds();
    EXPECT_EQ((std::array{name.x, name.y, name.width}), (std::array{32.0, 34.0, 150.0}));
    const Rectangle explain = textOf(*list, StateInfoHolder::BURN->explain).bounds();
    EXPECT_EQ((std::array{explain.x, explain.y, explain.width}), (std::array{132.0, 36.0, 150.0}));
    // The icon has no accessor either; any image at exactly this position, beside the first
    // state's name, will do.
    bool hasIcon = false;
    for (int index = 0; index < list->numChildren(); ++index)
        hasIcon |= as<Image>(list->getChildAt(index)) && list->getChildAt(index)->position() == Point{16, 36};
    EXPECT_TRUE(hasIcon);
}

}  // namespace game
