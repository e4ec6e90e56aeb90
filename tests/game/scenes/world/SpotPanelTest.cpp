/*
 * Exercises the panel shown before a stage starts: whom it admits, what its closed slots say, how
 * a suspended run is restarted, and how its cards are laid out. Tests prepare the party, flags,
 * stamina and suspended runs in the record, enter the scene for one stage, and tap by label or by
 * position. Four small stages with entry limits serve the refusals, while the real master data
 * serves the restarts that load a map and the layout checks. Results are read from the texts on
 * the screen, from the scene's objects and from the record.
 */
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/prepare/ReadyAdventureScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/view/party/PartyMemberComponentAtReadyScene.h"
#include "game/view/stage/AreaWin.h"
#include "game/view/stage/ShortOfStaminaWindow.h"
#include "platform/core/TypedNames.h"
#include "support/screens/PickerTest.h"

namespace game {
namespace {

// Each of the first three stages breaks a different rule for a party of two. The last two rows
// have no id and follow 504 as its further floors, so that stage has three floors and a floorIndex
// of 2 is valid for it.
constexpr const char* RESTRICTED_STAGES = R"({"Stage": [
    {"id": 501, "tag": "shibari_play", "event": "a.event", "name": "ひとり", "limitJobRank": -1, "limitMemberNum": 1},
    {"id": 502, "tag": "shibari_play", "event": "a.event", "name": "三人", "limitJobRank": -1, "needMemberNum": 3},
    {"id": 503, "tag": "shibari_play", "event": "a.event", "name": "魔物", "limitJobRank": 8, "disableSupporter": true},
    {"id": 504, "tag": "shibari_play", "event": "a.event", "name": "塔", "limitJobRank": -1, "comsumeStamina": 10},
    {"event": "b.event"}, {"event": "c.event"}]})";

class SpotPanel : public PickerTest {
protected:
    // The second member makes the party one too many for stage 501 and one too few for 502.
    SpotPanel() : PickerTest({.screen = SHORT_SCREEN, .moreRows = RESTRICTED_STAGES}) {
        addMember("サーバン", JobHolder::SOURYO);
        record().gflags.set(FlagId::UNLOCK_SUPPORTER);
    }

    static void prepareFor(int stageId) { enter<ReadyAdventureScene>($master().getStageById(stageId)); }
};

TEST_F(SpotPanel, RefusesAPartyThatTheStageDoesNotAdmit) {
    const std::pair<int, const char*> refusals[] = {{501, "このステージは、1人しか入れません"},
                                                    {502, "このステージに入るには3人、必要です"},
                                                    {503, "このステージは、モンスターしか入れません"}};
    for (const auto& [stageId, refusal] : refusals) {
        prepareFor(stageId);
        // The notice about supporters must appear for 503, the one stage with disableSupporter,
        // and stay away for the others.
        EXPECT_EQ(phone().shows("助っ人は無効です"), stageId == 503);
        phone().tap("冒険に出発する");
        phone().wait(1);
        EXPECT_TRUE(phone().shows(refusal)) << phone().describe();
        phone().tap("OK");
        phone().wait(1);
        // A refusal must not leave a started run behind, or the next pass would begin in the
        // middle of a stage.
        EXPECT_FALSE(record().isPlayingStage());
    }
    shot("panel-no-supporters");
}

TEST_F(SpotPanel, ASlotThatTheStoryHasNotOpenedSaysWhereItOpens) {
    // Alone on the way, with a second creature caught, and then without it.
    record().gflags.set(FlagId::UNLOCK_CHLOE, false);
    // Keeps the second member before the slot is emptied, since the last row has to remove that
    // same creature from the record.
    const MemberPtr spare = record().partyMembers().at(1);
    record().setPartyMemberId(-1, 1);
    // A null notice marks an open slot. The order of the rows matters: the spare is removed for
    // the last one and never put back.
    const struct {
        bool hasSpare;
        bool secondOpen;
        const char* second;
        const char* third;
    } rows[] = {
        {true, false, "ロランの城下町まで進むと開いて", "ナザン地方のお屋敷まで進むと開いて"},
        {true, true, nullptr, "ナザン地方のお屋敷まで進むと開いて"},
        {false, false, "この枠に入る仲間が、まだいません。", "この枠に入る仲間が、まだいません。"},
    };
    for (const auto& row : rows) {
        if (!row.hasSpare) record().removeMember(spare);
        record().gflags.set(FlagId::UNLOCK_SURBAN, row.secondOpen);
        prepareFor(501);
        const auto cards = findAll<PartyMemberComponentAtReadyScene>();
        ASSERT_EQ(cards.size(), 3u);
        // The first card holds the remaining member, so only the second and third can be empty.
        for (const PartyMemberComponentAtReadyScene* card : {cards[1], cards[2]}) {
            const char* notice = card->index == 1 ? row.second : row.third;
            // The empty face, where the figure would stand; and the button under it, unless it opens the picker.
            const Point face = card->localToGlobal({45, 26});
            if (!notice) {
                phone().tap(face);
                phone().wait(0.5);
                EXPECT_FALSE(phone().shows("この枠")) << "an open slot waits for its button";
                continue;
            }
            // The disabled button and the empty face above it must both give the slot's notice; a
            // button that merely ignored taps would leave the player without a reason.
            for (const Point place : {card->btnEditMember->localToGlobal({42, 11}), face}) {
                phone().tap(place);
                phone().wait(0.5);
                EXPECT_FALSE(card->btnEditMember->isEnable());
                EXPECT_TRUE(phone().shows(notice)) << card->index << " " << phone().describe();
                shot(fmt::format("panel-closed-slot-{}{}", card->index + 1, row.hasSpare ? "-spare" : ""));
                phone().tap("OK");
                phone().wait(0.5);
            }
        }
    }
    // The filled first card still opens the member picker, even after the spare has gone.
    tap(findAll<PartyMemberComponentAtReadyScene>().at(0)->btnEditMember);
    phone().wait(1);
    EXPECT_TRUE(phone().shows("メンバーの入れ替え"));
}

TEST_F(SpotPanel, ARefusedRestartKeepsTheSuspendedRunAndARefillIsPaidOnce) {
    // The floor index counts from zero, so 2 is offered as "3F".
    record().suspendedStages[504] = {.stageId = 504, .count = 1, .floorIndex = 2};
    // Leaves less than the 10 stamina that stage 504 takes, so the restart is turned down.
    record().addStamina(-15);
    record().addFreeCrystal(120);
    prepareFor(504);
    EXPECT_TRUE(phone().shows("3Fから再開する"));
    shot("panel-suspended");
    // The first tap asks for the restart and the second confirms it in the dialog.
    phone().tap("1Fからやり直す");
    phone().tap("1階からやり直す");
    phone().wait(1.5);
    EXPECT_TRUE(phone().shows("あと15分で1回分が回復します。"));
    // The suspended run may be dropped only once the restart succeeds. Dropping it at the
    // confirmation would lose the player's progress for nothing.
    EXPECT_TRUE($userData().hasSuspendedStage(504));

    // Both taps go to the same button with no wait between them, so the second arrives before the
    // window can react to the first over time.
    const DisplayObject* refill = find<ShortOfStaminaWindow>()->CrystalAddStaminaButton_;
    tap(refill);
    tap(refill);
    // Reads the user data again, so the figures below are those that were saved. Of the 120
    // crystals added, 70 remain after one payment; paying for both taps would leave fewer.
    $userData().load();
    EXPECT_EQ(record().crystal(), 70);
    EXPECT_EQ(record().stamina(), record().maxStamina());
}

// The second banner starts at 1 second. At 2.5 seconds the first one's time is over while the
// second is 1.5 seconds old and must still be in place; at 3.2 seconds it is 2.2 seconds old and
// gone. A timer left over from the first banner would remove the second too early.
TEST_F(SpotPanel, TheNewestAreaBannerStaysItsWholeTime) {
    record().mapY = 1000;
    AreaWin::showWin();
    phone().wait(1);
    AreaWin::showWin();
    phone().wait(1.5);
    ASSERT_EQ(findAll<AreaWin>().size(), 1u);
    EXPECT_EQ(find<AreaWin>()->x(), 4) << "the first banner's time is up, but this one's is not";
    phone().wait(0.7);
    EXPECT_FALSE(find<AreaWin>());
}

/// The stages of the game itself, with their maps.
class RealSpotPanel : public PickerTest {
protected:
    RealSpotPanel() : PickerTest({.realMaster = true}) {}
};

TEST_F(RealSpotPanel, ARestartGoesStraightToTheFirstFloorWithoutTheStartSignal) {
    constexpr int STAGE_WITH_PROLOGUE = 33;
    record().suspendedStages[STAGE_WITH_PROLOGUE] = {.stageId = STAGE_WITH_PROLOGUE, .count = 1, .floorIndex = 1};
    enter<ReadyAdventureScene>($master().getStageById(STAGE_WITH_PROLOGUE));
    int signals = 0;
    // Counts the announcements of a start. The listener must be added before the taps, or an early
    // signal would be missed.
    find<SpotInfoDisplay>()->sigStartStage.add([&](const Stage*) { ++signals; });
    phone().tap("1Fからやり直す");
    phone().tap("1階からやり直す");
    // Asks for the current scene at each call, because it changes during the wait; the result
    // tests false until the map scene is there.
    const auto map = [] { return as<MapEventScene>($o()->container()->currentScene()); };
    // The map has to be current and the transition over, since the container may still be changing
    // when the new scene first appears.
    ASSERT_TRUE(phone().waitUntil([&] { return map() && !$o()->container()->isChanging(); }, 10));
    EXPECT_EQ(map()->mapEvent->fileName, "stage4_12_1f.event");
    EXPECT_EQ(signals, 0);
    // The restart was accepted, so the suspended run is gone, unlike after the refusal for lack of
    // stamina.
    EXPECT_FALSE($userData().hasSuspendedStage(STAGE_WITH_PROLOGUE));
    EXPECT_EQ(Progress::stageInPlay(), $master().getStageById(STAGE_WITH_PROLOGUE));
}

TEST_F(RealSpotPanel, ARestartIsNotHeldUpByTheLessonOfEvolving) {
    constexpr int STAGE_WITH_PROLOGUE = 33;
    record().suspendedStages[STAGE_WITH_PROLOGUE] = {.stageId = STAGE_WITH_PROLOGUE, .count = 1, .floorIndex = 1};
    // The flag makes the evolution lesson due, and the restart must still reach the map without
    // any further tap.
    record().gflags.set(FlagId::START_TUTORIAL_EVOLUTION);
    enter<ReadyAdventureScene>($master().getStageById(STAGE_WITH_PROLOGUE));
    phone().tap("1Fからやり直す");
    phone().tap("1階からやり直す");
    const auto map = [] { return as<MapEventScene>($o()->container()->currentScene()); };
    ASSERT_TRUE(phone().waitUntil([&] { return map() && !$o()->container()->isChanging(); }, 10)) << phone().describe();
    EXPECT_EQ(map()->mapEvent->fileName, "stage4_12_1f.event");
}

/// The stage panel of either height, with the longest names in a party of three, each with its rider.
class SpotPanelCards : public PickerTest, public testing::WithParamInterface<PixelSize> {
protected:
    SpotPanelCards() : PickerTest({.screen = GetParam(), .realMaster = true}) {
        for (const int flag : {FlagId::UNLOCK_SURBAN, FlagId::UNLOCK_SUPPORTER}) record().gflags.set(flag);
        hero->displayName = THE_ONE_LONG_NAME;
        addMember("ルしもあさいいいい", JobHolder::SOURYO);
        addMember("ＷＷＷＷＷＷＷＷ", JobHolder::MAHOTSUKAI);
    }

    // Climbs from the object through its parents. The card counts as inside itself, and an object
    // without that ancestor gives false.
    static bool isInside(const DisplayObject* object, const DisplayObject* card) {
        for (; object; object = object->parent())
            if (object == card) return true;
        return false;
    }
};

TEST_P(SpotPanelCards, NoNameCoversAFigureAndTheRoomForTheNamesPushesNoButtonOverAnother) {
    enter<ReadyAdventureScene>($master().getStageById(2));
    const auto cards = findAll<PartyMemberComponentAtReadyScene>();
    ASSERT_EQ(cards.size(), 3u);
    // The riders float up and down; their highest comes once a swing.
    for (int step = 0; step < 16; ++step) {
        for (const PartyMemberComponentAtReadyScene* card : cards) {
            const TextField& name = *card->tfName;
            // The text's own bounds are smaller than its field. They are moved to screen
            // coordinates to be comparable with the figures' global bounds.
            const Rectangle text = name.textBounds().translated(name.localToGlobal({0, 0}));
            for (const Image* figure : findAll<Image>()) {
                // The card's background lies behind the name by design, and pictures of other
                // cards are no concern of this one.
                if (figure == card->chara_bg.get() || !isInside(figure, card)) continue;
                EXPECT_FALSE(text.intersects(figure->globalBounds()))
                    << name.text() << " at step " << step << " " << text.y << "+" << text.height << " vs "
                    << figure->globalBounds().y;
            }
        }
        phone().wait(0.1);
    }

    const SpotInfoDisplay& panel = *find<SpotInfoDisplay>();
    const DisplayObject* cardButton = cards.front()->btnEditMember.get();
    const DisplayObject* start = panel.view->ButtonStartAdventure_.get();
    // The pairs run from top to bottom: the card's button, the start button, the return button.
    // Touching edges are allowed, overlapping ones are not.
    const std::pair<const DisplayObject*, const DisplayObject*> neighbours[] = {{cardButton, start},
                                                                                {start, find<ReturnButtonFix>()}};
    for (const auto& [upper, lower] : neighbours)
        EXPECT_LE(upper->globalBounds().bottom(), lower->globalBounds().top());
    shot(GetParam().height == SHORT_SCREEN.height ? "panel-names-short" : "panel-names-tall");

    // The name, above the card's figure, still opens the creature's status.
    phone().tap("ルしもあさいいいい");
    EXPECT_TRUE(phone().waitUntil([] { return phone().shows("戦闘力"); }, 2));
}

INSTANTIATE_TEST_SUITE_P(BothHeights, SpotPanelCards, testing::Values(TALL_SCREEN, SHORT_SCREEN));

}  // namespace
}  // namespace game
