/*
 * Runs hooks, the effects that a script calls by a text id, through the same generic command that
 * scripts use. Parameters are part of the id, as in "leap-30" or "bright_chara_tween0_0.5".
 * Results are looked for where a hook leaves them: local flags, the party, the children of the
 * map, the message window or a layer above. A test that has to look at a hook half way keeps its
 * future and advances time itself.
 */
#include "game/command/hooks/Hook.h"

#include "game/command/Flags.h"
#include "game/command/shows/MaouCastle.h"
#include "game/command/shows/StaffCredit.h"
#include "game/command/shows/TownExpComponentView.h"
#include "game/display/anim/ExAnimClip.h"
#include "game/model/flag/FlagId.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/Member.h"
#include "game/model/town/TownHelper.h"
#include "game/scenes/map/hud/MapItemButton.h"
#include "game/service/BattleService.h"
#include "game/ui/message/UiManager.h"
#include "game/ui/message/UiMessageSet.h"
#include "support/screens/ScriptTest.h"

namespace game {
namespace {

using testing::ElementsAre;

class HookTest : public ScriptTest {
protected:
    // Returns while the hook may still be running, for tests that check the time in between;
    // hook() below waits for the end.
    static Future<> startHook(const std::string& id) { return start(cmd::Generic{id}); }
    static void hook(const std::string& id) { finish(startHook(id)); }

    // The checking hooks answer by turning on some of these four local flags. The list is in
    // rising order, so it can be compared as a whole.
    static std::vector<int> answerFlags() {
        std::vector<int> on;
        for (const int flag : {50, 51, 52, 53})
            if (Flags::isLocalOn(flag)) on.push_back(flag);
        return on;
    }
};

TEST(HookTableTest, NoIdMeansTwoHooks) {
    std::vector<Hook> all;
    for (const Hooks table : allHooks()) all.insert(all.end(), table.begin(), table.end());
    // An id is tried against every hook, since a hook may match more than its own text. The count
    // must be exactly 1: 0 would mean that a hook does not know its own id, 2 that the choice
    // between hooks depends on the order of the tables.
    for (const Hook& hook : all)
        EXPECT_EQ(std::ranges::count_if(all, [&](const Hook& other) { return other.match(hook.id()).has_value(); }), 1)
            << hook.id();
}

TEST_F(HookTest, ChecksAnswerInLocalFlags) {
    addMember("ポチ", JobHolder::DOG);
    const MemberPtr third = addMember("シュトラッパ", JobHolder::DOG);
    play();
    hook("check_dog");
    EXPECT_THAT(answerFlags(), ElementsAre(50, 51));
    // The check also leaves a member for the messages that follow: 2 is the place of the third
    // member, counted from zero.
    EXPECT_EQ(UiMessageSet::findMemberIndex(), 2);

    // Now the first and third members share a job while the second is still a dog, and flag 52 is
    // the one that stays off.
    third->job = leader->job;
    hook("check_job_" + leader->job->refName);
    EXPECT_THAT(answerFlags(), ElementsAre(50, 51, 53));
    scene().mapEvent->fromDirection = Direction::RIGHT;
    // Flags 50, 51 and 53 were on from the check before. That 52 alone remains shows that a check
    // clears old answers before it gives its own, and a job that does not exist therefore leaves
    // none on.
    hook("check_from_direction");
    EXPECT_THAT(answerFlags(), ElementsAre(52));
    hook("check_job_NO_SUCH_JOB");
    EXPECT_THAT(answerFlags(), testing::IsEmpty());
}

TEST_F(HookTest, ThePartyGrowsFallsAndIsLockedAway) {
    play();
    hook("add_kid");
    EXPECT_EQ(controller().followers.size(), 1);
    hook("hp1");
    const MemberPtr kid = record().partyMembers().at(1);
    // The HP display has to follow the change, so the text on the screen is checked and not just
    // the member.
    EXPECT_TRUE(phone().shows(fmt::format("1 / {}", kid->parameter().maxHp)));

    hook("lock_current_party_member");
    EXPECT_TRUE(leader->isLockedMember() && kid->isLockedMember());
    // Releasing takes away the lock but does not bring anyone back into the party, which stays
    // empty.
    hook("release_locked_member");
    EXPECT_FALSE(leader->isLockedMember());
    EXPECT_THAT(record().partyMembers(), testing::IsEmpty());
}

TEST_F(HookTest, ASoulWhoJoinsOnTheWayCastsFromTheMagicTabAtOnce) {
    record().gflags.set(FlagId::UNLOCK_SURBAN, false);
    record().gflags.set(FlagId::UNLOCK_CHLOE, false);
    record().addMember(Member::create("いやし", JobHolder::SOURYO, 5), true, true);
    addEvent(1, {6, 4}, BootCondition::TALK, makeScript(cmd::Generic{"choice_member1"}));
    playInStage(1);
    phone().tap("魔法");
    // One caster at the start is the base for the count of two below, which can be reached only if
    // the footer is changed after it was built.
    ASSERT_EQ(findAll<SelectMemberButton>().size(), 1u);

    phone().tap(screenPointOf({6, 4}));
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("サーバンのヒトガタを選んでください"); }, 5));
    phone().tap("いやし");
    advance(2);
    // Looked up again, because the search before the choice could not contain the new button.
    const auto casters = findAll<SelectMemberButton>();
    ASSERT_EQ(casters.size(), 2u) << "the footer was built before the second soul joined";
    EXPECT_EQ(casters[1]->member->displayName, "いやし");
    shot("hook-joined-casters");
    tap(casters[1]);
    advance(0.3);
    EXPECT_EQ($battle().currentBattler, casters[1]->member) << "her spells are offered";
}

TEST_F(HookTest, BallsArePresentedOneKindAtATime) {
    play();
    const int before = record().getItemNum(8);
    const auto script = startHook("add_balls_by_yurube");
    // The count is read before OK is tapped. Item 8 is unchanged during the first three popups and
    // is 5 higher while the fourth is still open, so it is given with its own popup and not at the
    // start.
    for (int popup = 0; popup < 4; ++popup) {
        EXPECT_FALSE(script.isCompleted());
        EXPECT_EQ(record().getItemNum(8), popup == 3 ? before + 5 : before);
        phone().tap("OK");
        advance(1);
    }
    EXPECT_TRUE(script.isCompleted());
}

TEST_F(HookTest, FigureEffectsCleanUpAndEvolutionLeavesTheMapWhite) {
    for (const int id : {1, 2}) addEvent(id, {2 * id, 2}, BootCondition::TALK);
    play();
    // Taken before any effect, so that a figure left behind by one of them shows up as a higher
    // count.
    const int children = scene().map->numChildren();
    for (const char* id : {"leap0", "bright_chara_tween1_9", "bright_chara_ready1", "bright_chara_tween0.8_0.2"})
        hook(id);
    shot("hook-bright");
    for (const char* id : {"bright_chara_dispose", "stregthen_effect3_1"}) hook(id);
    EXPECT_EQ(scene().map->numChildren(), children);

    // The number at the end of the id picks the event, whose character is gone once the effect is
    // over.
    hook("absorb2");
    EXPECT_FALSE(events().getEventChara(2));
    shot("hook-absorb");
    hook("leap-30");
    const DisplayObject& leapt = *scene().map->children().back();
    // The -30 in the id shifts the figure sideways: column 4 of tiles 36 wide starts at 144, its
    // middle is 162, and 30 to the left of that is 132.
    EXPECT_EQ(leapt.position(), (Point{4 * 36 + 18 - 30, -44 - 48}));

    const auto evolution = startHook("start_evolution1");
    // Stops in the middle of the show for the picture; the future is finished afterwards.
    advance(2.75);
    shot("hook-evolution");
    finish(evolution);
    const MapEventInfo& info = scene().mapEvent->info;
    // The white is kept in the filter settings of the map and not in a passing effect. With alpha
    // at 255 it covers the map completely until something changes the filter.
    EXPECT_TRUE(info.filterEnable && info.filterColor == 0xFFFFFF && info.filterAlpha == 255);
    EXPECT_EQ(scene().map->numChildren(), children + 1);
}

TEST_F(HookTest, AStrengtheningFlashKeepsItsSilhouetteUntilItIsDisposedOf) {
    addEvent(1, {2, 2}, BootCondition::TALK);
    play();
    const int children = scene().map->numChildren();
    hook("stregthen_effect3_1");
    // The silhouette is still in use after this, but it is not counted among the direct children
    // of the map.
    EXPECT_EQ(scene().map->numChildren(), children);
    // Fades to 0 in 0.5 seconds: still running at 0.4, done within the next 0.2.
    const auto fade = startHook("bright_chara_tween0_0.5");
    advance(0.4);
    EXPECT_FALSE(fade.isCompleted());
    finish(fade, 0.2);

    hook("bright_chara_dispose");
    // The same id ends within 0.2 seconds now, less than its own 0.5, because the silhouette is
    // gone and there is nothing to wait for.
    const auto nothingToFade = startHook("bright_chara_tween0_0.5");
    advance(0.2);
    EXPECT_TRUE(nothingToFade.isCompleted());
}

TEST_F(HookTest, OnlyALevelUpOfTheCompanionHoldsTheScriptUp) {
    play();
    const auto small = start(cmd::PirukeExp{10});
    advance(0.1);
    EXPECT_TRUE(small.isCompleted());
    // Lets the display of the small gain run out before the large one begins.
    advance(3);

    // Enough for a new level. The script stays held even after 5 seconds, until the message is
    // closed by a tap.
    const auto large = start(cmd::PirukeExp{1500});
    advance(5);
    shot("companion-level-up");
    EXPECT_TRUE(phone().shows(fmt::format("レベルが{}になりました。", record().pirukeLevel())));
    EXPECT_FALSE(large.isCompleted());
    phone().tap("OK");
    finish(large);
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

TEST_F(HookTest, TheTownBarShowsTheWayToTheNextLevel) {
    Member& town = *TownHelper::townMember();
    town.level = 2;
    // Half way between the totals at which level 2 and the next level begin. If these were 100 and
    // 300, the sum would be 200 and the bar 100 of 200.
    town.sumExp = (LevelupExp::getCurrentExp(2, town.job->expType) + LevelupExp::getNextExp(2, town.job->expType)) / 2;
    play();
    hook("show_rude_town_level");
    advance(1);
    shot("town-level");
    const Gauge& meter = *find<TownExpComponentView>()->meterExp;
    // The ratio is compared, as the bar may count from the start of the level and not from zero.
    EXPECT_DOUBLE_EQ(meter.current() / meter.max(), 0.5);
    advance(1.5);
    EXPECT_FALSE(find<TownExpComponentView>());
}

TEST_F(HookTest, CreditPagesFollowEachOtherWithoutShowingThrough) {
    play({.visible_ui = false});
    for (int page = 1; page <= StaffCredit::CLOSING_LOGO; ++page) {
        hook(fmt::format("staff_credit{}", page));
        shot(fmt::format("credit-{}", page));
        // The word stands on page 2. It must vanish when page 3 comes, even though the earlier
        // pages are not removed, as the count after the loop shows.
        EXPECT_EQ(phone().shows("プログラム"), page == 2);
    }
    EXPECT_EQ(findAll<StaffCredit>().size(), StaffCredit::LAST_PAGE);
}

TEST_F(HookTest, TheCastleSinksAndIsGone) {
    play();
    // With no castle on the stage the hook has to end quietly.
    hook("collapse_maou_castle");
    hook("show_maou_castle");
    // A weak reference does not keep the castle alive, so it turns empty when the castle is really
    // gone.
    const WeakRef castle = find<MaouCastle>();
    castle->setPosition(130, 130);  // Its own place lies on the world map.
    // The script goes on while the castle is still sinking: it is there 8 seconds later and gone
    // after 9.
    hook("collapse_maou_castle");
    advance(3);
    shot("castle-sinking");
    advance(5);
    EXPECT_TRUE(castle);
    advance(1);
    EXPECT_FALSE(castle);
}

TEST_F(HookTest, GenbuTalksFromBehindTheWindowUntilHisFaceIsPutAway) {
    play();
    UiManager& ui = *scene().uiManager;
    finish(ui.showMessage("[genbu]\n……入れ歯よし。", false, false, true));
    UiMessageSet& window = *ui.uiMessageSet();
    // Child 0 is drawn first and so lies behind the rest of the window. The clip may come later
    // than the text, hence the wait of up to 2 seconds.
    ASSERT_TRUE(phone().waitUntil([&] { return as<ExAnimClip>(window.getChildAt(0)) != nullptr; }, 2));
    const auto* turtle = as<ExAnimClip>(window.getChildAt(0));
    EXPECT_DOUBLE_EQ(turtle->scaleX(), 6);
    EXPECT_EQ(turtle->position(), (Point{-4, window.uiMessage->y() - 130}));
    EXPECT_TRUE(window.uiTalkerName->visible());
    shot("genbu-behind-the-window");
    const int frame = turtle->currentFrame();
    advance(0.5);
    EXPECT_NE(turtle->currentFrame(), frame) << "he breathes";

    hook("hide_face_anime");
    EXPECT_FALSE(as<ExAnimClip>(window.getChildAt(0)));

    // A bundle that the game lacks is a defect of the content, but shows nothing and fails no script.
    finish(window.showAnime("no_such_face.zip", "kame", -4, 0));
    EXPECT_FALSE(as<ExAnimClip>(window.getChildAt(0)));
    EXPECT_THAT(std::exchange(defects, {}), ElementsAre(testing::HasSubstr("no_such_face.zip")));
}

}  // namespace
}  // namespace game
