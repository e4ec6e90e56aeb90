/*
 * Plays a map and works its HUD by taps and the back key, checking what opens, what steps aside
 * and what is refused. Most skill tests start from openSkillCards(), which prepares the leader,
 * starts a stage and leaves the skill cards open. Panels, cards and footer share the same part of
 * the screen, so many tests check that one hides while another is open and returns when it closes.
 * A second fixture repeats this on a short screen, where the footer is folded away behind a menu
 * button.
 */
#include "game/command/Flags.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/flag/FlagId.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/scenes/battle/ui/MemberStatusButtons.h"
#include "game/scenes/battle/ui/PirukeAnime.h"
#include "game/scenes/battle/ui/SkillButtonContainer.h"
#include "game/scenes/battle/ui/WatchSupporterDisplay.h"
#include "game/scenes/map/hud/MapEventSceneUi.h"
#include "game/scenes/map/hud/MapItemButton.h"
#include "game/scenes/map/hud/RouteRules.h"
#include "game/scenes/map/hud/panels/HealPanel.h"
#include "kestrun/display/Toast.h"
#include "support/screens/ScriptTest.h"

namespace game {
namespace {

class MapHudTest : public ScriptTest {
protected:
    static constexpr int HEAL = 10000;
    static constexpr int HEAL_MIST = 10006;
    static constexpr int HEAL_SELF = 10175;
    static constexpr int TORNADO = 10027;

    using ScriptTest::ScriptTest;

    // Dereferences the result unchecked, so a map with its HUD must be playing before this is
    // called.
    static MapEventSceneUi& hud() { return *as<MapEventSceneUi>(scene().ui); }

    // Leaves the leader with 1 HP and 500 SP and the cards open, so a test can heal at once and
    // read a skill's cost as the difference from 500.
    void openSkillCards(std::initializer_list<int> skillIds) {
        leader->nakedParameters.maxSp = 500;
        for (const int id : skillIds) leader->learnSkill($master().getSkillById(id));
        // Works out the parameters from the raised base maximum. The SP are filled after this,
        // when the maximum has room for 500.
        leader->refreshParameters();
        leader->sp = 500;
        playInStage(1);
        // Lowered once the stage has begun, so that a healing skill has something to heal.
        leader->hp = 1;
        phone().tap("魔法");
        tap(findAll<SelectMemberButton>().front());
    }
};

TEST_F(MapHudTest, RoutesOpenByTheirFlagsOrByTheirSpecialRule) {
    using namespace Direction;
    play();
    // Local flag 3 and global flag 168 are the ones that the cases count on. Local flag 4 stays
    // unset, so a route that asks for it is shut, unless its id has a rule of its own, as 28 does.
    Flags::setLocal(3);
    record().gflags.set(168);
    const struct {
        RoomRoute route;
        int from;
        bool isOpen;
    } cases[] = {
        {{.exit = 4, .enableDirect = 0}, NONE, true},
        {{.exit = 4, .enableDirect = 0b0001}, UP, false},
        {{.exit = 4, .gFlag = 168, .lFlag = 3}, UP, true},
        {{.exit = 4, .lFlag = 4}, UP, false},
        {{.id = 0}, NONE, false},
        {{.exit = 4, .id = 1}, NONE, false},
        {{.exit = 4, .lFlag = 4, .id = 28}, UP, true},
        {{.id = 3}, NONE, true},
        {{.id = 5}, UP, true},
        {{.id = 7}, UP, false},
        {{.id = 8}, LEFT, false},
        {{.id = 31}, UP, true},
        {{.id = 32}, DOWN, false},
        {{.id = 34}, RIGHT, true},
        {{.id = 37}, UP, false},
    };
    // The loop variable is a reference into the array, so the pointer difference prints the index
    // of the case that failed.
    for (const auto& each : cases) EXPECT_EQ(isRouteOpen(each.route, each.from), each.isOpen) << &each - cases;
}

TEST_F(MapHudTest, ArrowsAndGoalSignsFollowTheRoom) {
    // The first room's way up is shut and the second room's is the goal, so one step to the right
    // changes the up arrow from dim to live.
    sketched->rooms[0]->upRoute.exit = RoomRoute::DISABLE_EXIT;
    sketched->rooms[1]->upRoute.type = RoomRoute::TYPE_EXIT;
    playInStage(1);
    advance(0.5);
    EXPECT_DOUBLE_EQ(hud().buttons[Direction::UP]->alpha(), 0.3);
    EXPECT_FALSE(hud().buttons[Direction::UP]->touchable());

    // Going back and then right again shows that the sign and the arrow are set anew in each room,
    // not just on the first visit.
    for (const int way : {Direction::RIGHT, Direction::LEFT, Direction::RIGHT}) {
        tap(hud().buttons[way]);
        advance(2);
        const bool isAtGoal = way == Direction::RIGHT;
        EXPECT_EQ(events().curRoom->x, isAtGoal ? 1 : 0);
        EXPECT_EQ(hud().buttons[Direction::UP]->touchable(), isAtGoal);
        EXPECT_EQ(hud().goalImages[Direction::UP]->visible(), isAtGoal);
    }
    // The sign lies over the arrow that it marks.
    EXPECT_GT(hud().getChildIndex(hud().goalImages[Direction::UP]), hud().getChildIndex(hud().buttons[Direction::UP]));
    shot("goal-sign");
}

TEST_F(MapHudTest, ASkillThatOpensNoPanelLeavesTheCardsWorking) {
    openSkillCards({HEAL_SELF, HEAL, HEAL_MIST});
    phone().tap("再生");
    advance(0.5);
    EXPECT_TRUE(phone().shows("移動中は使えません"));
    advance(1.5);

    phone().tap("ヒールミスト");
    phone().tap("使用する");
    advance(0.3);
    EXPECT_GT(leader->hp, 1);
    // The mist costs 9 and the refused skill nothing, which leaves 491.
    EXPECT_EQ(leader->sp, 500 - 9);
    EXPECT_EQ(leader->skillUses.front().skillId(), HEAL_MIST);

    // The first back key must leave the cards open and usable. The second one closes them.
    phone().back();
    EXPECT_FALSE(find<HealPanel>());
    EXPECT_TRUE(find<SkillButtonContainer>()->visible() && find<SkillButtonContainer>()->touchable());
    phone().back();
    EXPECT_FALSE(find<SkillButtonContainer>()->visible());
}

TEST_F(MapHudTest, TheCardsTakeTheFootersPlaceAndWhatTheyRefuseIsDimAndToldAboveThem) {
    openSkillCards({TORNADO, HEAL});
    const SkillButtonContainer& cards = *find<SkillButtonContainer>();
    EXPECT_FALSE(hud().MapFooter_->visible()) << "it would show through the cards' backdrop";
    EXPECT_FALSE(phone().shows("アイテム"));
    const auto faceColor = [&](const std::string& name) {
        const auto card =
            std::ranges::find(cards.buttons, name, [](const auto& each) { return each->tfLabel->text(); });
        return card == cards.buttons.end() ? 0 : (*card)->action_button_bg_gray->color();
    };
    // The colour multiplies the picture: 0xFFFFFF leaves it as drawn, and a lower value darkens
    // it.
    EXPECT_EQ(faceColor("ヒール"), 0xFFFFFFu);
    EXPECT_LT(faceColor("トルネード"), 0xFFFFFFu) << "dim";
    shot("map-hud-cards");

    phone().tap("トルネード");
    advance(0.3);
    const Toast* notice = find<Toast>();
    ASSERT_TRUE(notice && phone().shows("移動中は使えません"));
    // Y grows downwards, so a bottom edge at or before the cards' top edge means that the notice
    // is wholly above them.
    EXPECT_LE(notice->globalBounds().bottom(), cards.globalBounds().top()) << "clear of the finger on a card";
    EXPECT_EQ(leader->sp, 500);

    phone().back();
    EXPECT_TRUE(hud().MapFooter_->visible());
    EXPECT_TRUE(phone().shows("アイテム"));
}

TEST_F(MapHudTest, NothingOfTheMapOrItsArrowsShowsBehindTheSkillCards) {
    openSkillCards({HEAL});
    advance(0.5);
    const Rectangle panel = find<SkillButtonContainer>()->globalBounds();
    // If the panel did not overlap the map, hiding the map could change nothing there and the
    // comparison below would prove nothing.
    ASSERT_LT(panel.top(), scene().map->globalBounds().bottom()) << "the cards stand over the map's bottom rows";
    const Bitmap seen = platform::Stage::current().drawToBitmap();
    // No time passes between the two drawings, so an animation cannot make them differ. What
    // differs inside the panel must come from the map or the arrows.
    scene().map->setVisible(false);
    for (const auto& arrow : hud().buttons) arrow->setVisible(false);
    const Bitmap bare = platform::Stage::current().drawToBitmap();

    // Panel bounds are in stage units and the bitmap in pixels. At a scale of 2, a panel from 300
    // to 400 covers the rows from 600 up to 800.
    const double scale = seen.width() / platform::Stage::current().stageWidth();
    int differing = 0;
    for (int y = static_cast<int>(panel.top() * scale); y < static_cast<int>(panel.bottom() * scale); ++y)
        for (int x = 0; x < seen.width(); ++x) differing += seen.pixel(x, y) != bare.pixel(x, y);
    EXPECT_EQ(differing, 0) << "pixels of the panel " << panel.top() << " to " << panel.bottom();
}

TEST_F(MapHudTest, WhatAHealingPanelStandsOverStepsAsideUntilItCloses) {
    // Gives the footer's item list something that opens the same healing panel later in the test.
    record().addItem(1, 2);
    openSkillCards({HEAL});
    const SkillButtonContainer& cards = *find<SkillButtonContainer>();
    phone().tap("ヒール");
    ASSERT_TRUE(find<HealPanel>());
    EXPECT_FALSE(cards.visible());
    phone().back();
    EXPECT_TRUE(cards.visible() && cards.touchable());

    // Closes the cards as well, which brings the footer back for its item button. From there it is
    // the footer that has to step aside, not the cards.
    phone().back();
    phone().tap("道具");
    tap(hud().MapFooter_->itemButtons.front());
    ASSERT_TRUE(find<HealPanel>());
    EXPECT_FALSE(hud().MapFooter_->visible());
    phone().back();
    EXPECT_TRUE(hud().MapFooter_->visible());
}

TEST_F(MapHudTest, WhatTheMenuRowOpensStandsInTheFootersPlaceUntilItCloses) {
    playInStage(1);
    for (const char* button : {"アイテム", "マップ", "ステージ"}) {
        phone().tap(button);
        advance(0.5);
        EXPECT_FALSE(hud().MapFooter_->visible()) << button;
        if (std::string_view(button) == "ステージ") shot("map-hud-stage-panel");
        // The stage panel is closed by OK and the other two by their return button. The
        // string_view makes this compare the text; two plain char pointers would compare
        // addresses.
        phone().tap(std::string_view(button) == "ステージ" ? "OK" : "戻る");
        advance(0.5);
        EXPECT_TRUE(hud().MapFooter_->visible()) << button;
    }
}

TEST_F(MapHudTest, ASupporterIsHealedFromTheSecondTab) {
    record().gflags.set(FlagId::UNLOCK_SUPPORTER);
    for (int i = 0; i < 2; ++i) addMember("なかま", JobHolder::SOURYO);
    for (int slot = 0; slot < UserData::SUPPORTER_PER_PARTY; ++slot)
        record().setSupporter(addMember("じゅげむじゅげむ", JobHolder::ARCHER, 9), slot);
    // The one supporter who will be hurt. The one in slot 0 stays whole and serves for the
    // refusal.
    const MemberPtr hurt = record().getSupporter(4);
    openSkillCards({HEAL});
    // Set after openSkillCards(), which starts the stage, just as that helper does with the
    // leader's HP.
    hurt->hp = 1;
    phone().tap("ヒール");
    phone().tap("助っ人");
    shot("heal-supporters");

    const MemberStatusButtons& windows = *find<MemberStatusButtons>();
    // The refusal opens a notice, which the OK closes before the next window is tapped.
    tap(windows.getButtons(record().getSupporter(0)));
    phone().tap("OK");
    advance(1);
    EXPECT_EQ(leader->sp, 500) << "one who is unhurt is refused";
    tap(windows.getButtons(hurt));
    advance(0.3);
    EXPECT_GT(hurt->hp, 1);
    // One heal costs 3, so 497 also shows that the refused one was not charged.
    EXPECT_EQ(leader->sp, 500 - 3);
}

TEST_F(MapHudTest, TheCompanionStandsBesideTheHudAndTheSlotsAreTouchedOnTopOfIt) {
    record().gflags.set(FlagId::EXIST_PIRUKE);
    addMember("つぎ", JobHolder::SENSHI, 5);
    addMember("すえ", JobHolder::SENSHI, 5);
    play();
    const DisplayObject& companion = *hud().pirukeAnime;
    ASSERT_EQ(companion.parent(), scene().uiContainer.get());
    // A later child is drawn over an earlier one, so the companion is in front of the HUD.
    EXPECT_GT(scene().uiContainer->getChildIndex(&companion), scene().uiContainer->getChildIndex(&hud()));
    EXPECT_TRUE(companion.visible());
    EXPECT_EQ(companion.globalBounds().x, 240);

    std::vector<const TransparentTouchQuad*> slots;
    for (int index = 0; index < hud().numChildren(); ++index)
        if (const auto* quad = as<TransparentTouchQuad>(hud().getChildAt(index))) slots.push_back(quad);
    // The leader and the two added members make three. It must hold before front() and back() are
    // used.
    ASSERT_EQ(slots.size(), 3u);
    // With exactly three slots and the first at the third place from the end, the slots are the
    // last children, and nothing in the HUD covers them.
    EXPECT_EQ(hud().getChildIndex(slots.front()), hud().numChildren() - 3) << "on top of the HUD";
    for (const TransparentTouchQuad* slot : slots) {
        const Rectangle area = slot->globalBounds();
        EXPECT_EQ((std::array{area.width, area.height}), (std::array{60.0, 80.0}));
        EXPECT_LT(area.right(), companion.globalBounds().x);
    }
    shot("map-hud-companion");
    // The last slot belongs to the member added last, whose name must then appear.
    phone().tap(slots.back()->globalBounds().center());
    advance(1);
    EXPECT_TRUE(phone().shows("すえ"));
}

TEST_F(MapHudTest, TheMenusSupportersSayWhyAStageThatForbidsThemKeepsThemShut) {
    record().gflags.set(FlagId::UNLOCK_SUPPORTER);
    playInStage(1);
    // A copy, so that the master data is not changed.
    Stage forbidding = *$master().getStageById(1);
    forbidding.disableSupporter = true;
    // Swapped in while the map is running, so the menu has to look at the current state when it is
    // tapped.
    record().currentStageState = std::make_shared<StageState>(&forbidding);
    phone().tap("その他");
    advance(0.5);
    phone().tap("助っ人");
    advance(0.3);
    EXPECT_TRUE(phone().shows("このステージでは助っ人は無効です"));
    EXPECT_TRUE(findAll<WatchSupporterDisplay>().empty());
    shot("map-hud-supporters-forbidden");
}

TEST_F(MapHudTest, TheSlotsOfAHiddenHeaderTakeNoTaps) {
    play({.visible_ui = false});
    // The HUD as a whole still takes touches, so it must be the slots that ignore the tap.
    ASSERT_TRUE(hud().touchable());
    phone().tap(Point{50, 40});
    advance(1);
    EXPECT_FALSE(phone().shows("ステータス"));
    scene().showHeaderAndFooter();
    // The same point again: now that it opens the status, the earlier tap is known to have been on
    // a slot.
    phone().tap(Point{50, 40});
    advance(1);
    EXPECT_TRUE(phone().shows("ステータス"));
}

TEST_F(MapHudTest, AFixedFootersCloseButtonIsBuiltAsTheReturnAndStaysHidden) {
    play();
    const ReturnButton* close = hud().MapFooter_->ReturnButton_.get();
    ASSERT_TRUE(close);
    EXPECT_FALSE(close->visible());
    EXPECT_EQ(close->tfLabel->text(), "戻る");
}

// The same helpers on a short screen, where the footer stays hidden until the menu button raises
// it.
class FoldedFooterTest : public MapHudTest {
protected:
    FoldedFooterTest() : MapHudTest(SHORT_SCREEN) {}
};

TEST_F(FoldedFooterTest, ItClosesByTheBackKeyAndByAnArrowEvenWhileOpening) {
    playInStage(1);
    // The second round shows that closing by the back key leaves the menu able to open again.
    for (int time = 0; time < 2; ++time) {
        phone().tap("メニュー");
        advance(0.5);
        EXPECT_EQ(hud().MapFooter_->y(), 430 - 134);
        phone().back();
        advance(0.5);
        EXPECT_FALSE(hud().MapFooter_->visible());
    }
    phone().tap("メニュー");
    // No time is given after the menu tap, so the arrow is pressed while the footer is still on
    // its way up.
    tap(hud().buttons[Direction::RIGHT]);
    advance(2);
    EXPECT_FALSE(hud().MapFooter_->visible());
    EXPECT_TRUE(hud().openMenuButton->touchable());
}

TEST_F(FoldedFooterTest, TheRaisedFooterMakesWayForTheCardsAndComesBackRaised) {
    playInStage(1);
    phone().tap("メニュー");
    advance(0.5);
    phone().tap("魔法");
    tap(findAll<SelectMemberButton>().front());
    EXPECT_FALSE(hud().MapFooter_->visible());
    EXPECT_FALSE(hud().openMenuButton->visible()) << "it lies under the cards' row of buttons";
    phone().tap("戻る");
    EXPECT_TRUE(hud().MapFooter_->visible());
    EXPECT_TRUE(hud().openMenuButton->visible());
    // No time has passed since the cards closed, so the footer is back at its raised place, 296,
    // at once and does not slide up again.
    EXPECT_EQ(hud().MapFooter_->y(), 430 - 134);
}

TEST_F(FoldedFooterTest, TheRaisedFooterIsClosedByItsOwnButton) {
    record().gflags.set(FlagId::EXIST_PIRUKE);
    playInStage(1);
    phone().tap("メニュー");
    advance(0.5);
    shot("map-hud-folded-footer");
    phone().tap("閉じる");
    advance(0.5);
    EXPECT_FALSE(hud().MapFooter_->visible());
}

}  // namespace
}  // namespace game
