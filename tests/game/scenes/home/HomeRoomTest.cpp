/*
 * Plays the home room as a player would: balls go into the record, the room is entered, a name is
 * typed, and the show runs to its result or is cancelled. Outcomes are read from the texts on the
 * phone, from widgets looked up by type, and from the record. Balls and flags are set before the
 * room is entered, so that it opens in the wanted state. Name checks, slot arithmetic and prompt
 * spacing are tested by direct calls, without a room.
 */
#include <set>

#include "game/model/flag/FlagId.h"
#include "game/model/flag/TutorialStatus.h"
#include "game/model/job/JobHelper.h"
#include "game/model/job/JobHolder.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/scenes/home/RoomPrompts.h"
#include "game/scenes/home/RuzavuRoomScene.h"
#include "game/scenes/home/input/InputButtons.h"
#include "game/scenes/home/input/NameCheck.h"
#include "game/scenes/home/input/NameField.h"
#include "game/scenes/home/show/ResultNavigationButtons.h"
#include "game/scenes/home/show/StartVelquinTask.h"
#include "game/scenes/home/show/VelquinScene.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/GlobalUiManager.h"
#include "game/ui/Settling.h"
#include "game/ui/widget/Fukidashi.h"
#include "orvel/time/DateSource.h"
#include "platform/host/headless/ScreenText.h"
#include "platform/native/StageText.h"
#include "support/screens/DamagedInstall.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class HomeRoomTest : public GameScreenTest {
protected:
    HomeRoomTest() : GameScreenTest({.screen = SHORT_SCREEN, .realMaster = true}) {
        for (const int flag : {FlagId::OPENING_HERO_IS_DEAD, FlagId::DONE_FIRST_RUZAVU_TALK,
                               FlagId::DONE_SECOND_RUZAVU_TALK, FlagId::DONE_SHOW_KNOWLEDGE_TUTORIAL})
            record().gflags.set(flag);
        // The only starting member. Its name makes "は じ-め" a taken name, and the member counts of
        // 1 after a cancel and 2 after a creation include it.
        addMember("はじめ", JobHolder::SENSHI);
        GlobalUiManager::initialize();
    }

    static void giveBalls(int ballId, int count) { record().addItem(CrystalBall::getItemId(ballId), count); }

    // Entering with push_velquin leads to the name form without a tap. The wait uses EXPECT
    // because ASSERT cannot stand in a function that returns a value, so after a timeout the room
    // is still returned and the test goes on.
    static Ref<RuzavuRoomScene> openInput() {
        const auto room = enter<RuzavuRoomScene>(HomeRoomData{.push_velquin = true});
        EXPECT_TRUE(phone().waitUntil([] { return phone().shows("これで決定"); }, 5));
        return room;
    }

    /// Taps through a conversation, always giving the first answer.
    static bool talkUntil(const std::function<bool()>& isOver) {
        // The cap turns a conversation that never ends into a false result instead of a hang.
        for (int step = 0; step < 300 && !isOver(); ++step) {
            // A player stops tapping on to read the answers before a tap picks one.
            if (find<FukidashiButton>()) phone().wait(SETTLE_SECONDS);
            phone().tap(Point{250, 195});
            phone().wait(0.2);
        }
        // Asked once more because the last allowed step may have ended the talk. After a normal
        // end the predicate therefore runs again after it was true, so one that acts, such as by
        // tapping OK, must bear that.
        return isOver();
    }
};

TEST_F(HomeRoomTest, NamesAreCheckedInOrder) {
    constexpr const char* EMPTY = "名前が入力されていません";
    constexpr const char* LONG = "名前は8文字までで入力してください";
    constexpr const char* TAKEN = "既にその名前のヒトガタは作成済みです";
    // An empty refusal means that the name is accepted. Marks such as "・" and "." do not count
    // towards the limit of 8, so ten characters with two marks pass, but "a" with ten spaces is
    // too long. An emoji counts as two: four make 8 and fit, one more letter makes 9. A name of
    // marks and spaces is empty for a creature but not for a hero, and one nine-character name is
    // let through for creatures only.
    const struct {
        const char* name;
        NameCheck::Refusal asCreature;
        NameCheck::Refusal asHero;
    } cases[] = {
        {"", EMPTY, EMPTY},
        {" ・ ", EMPTY, {}},
        {"あいうえ・おかきく.", {}, {}},
        {"あいうえおかきくけ", LONG, LONG},
        {"毛むくじゃらぴるけ", {}, LONG},
        {"a          ", LONG, LONG},
        {"😀😀😀😀", {}, {}},
        {"😀😀😀😀a", LONG, LONG},
        {"は じ-め", TAKEN, {}},
    };
    for (const auto& [name, asCreature, asHero] : cases) {
        EXPECT_EQ(NameCheck::refuseCreature(name, 0), asCreature) << name;
        EXPECT_EQ(NameCheck::refuseHero(name), asHero) << name;
    }

    // A name that was used before stays taken, but only for the job that it gave.
    DiagnoseService& service = DiagnoseService::current();
    // A used name is stored with the id of its job, so the job that ball 0 gives is computed
    // first.
    service.add(service.preComputeJob(0, "むかし")->id, "むかし");
    EXPECT_EQ(NameCheck::refuseCreature("むかし", 0), TAKEN);
    EXPECT_EQ(NameCheck::refuseCreature("むかし", 4), std::nullopt);

    // Once this flag is set, ball 0 is refused even for a fresh name, with a request for the wind
    // ball, while ball 1 passes.
    record().gflags.set(FlagId::DONE_RUZAVU_TALK_BALL1);
    EXPECT_EQ(NameCheck::refuseCreature("かぜ", 0), "風の玉を使用しましょう");
    EXPECT_EQ(NameCheck::refuseCreature("かぜ", 1), std::nullopt);
}

TEST_F(HomeRoomTest, ThePromptGivesWayToAWordBeingComposed) {
    giveBalls(0, 1);
    openInput();
    const auto* box = find<NameField>();
    phone().type("a");
    // Typing and deleting empties the field through real edits, so the prompt has to come back,
    // not just never have left.
    box->stageText()->press(EditKey::BACKSPACE);
    EXPECT_TRUE(box->please_input->visible());

    // Text being composed is not yet committed, so the prompt cannot go by the committed text
    // alone.
    box->stageText()->compose("みよ", 2);
    EXPECT_FALSE(box->please_input->visible());
    box->stageText()->compose("", 0);
    EXPECT_TRUE(box->please_input->visible());
}

TEST_F(HomeRoomTest, TheSlotsLastRollIsItsFirstCandidate) {
    // Start plus 24 is a multiple of the candidate count: 6 + 24 = 30 for ten, 4 + 24 = 28 for
    // seven, 1 + 24 = 25 for 25. Counting 24 steps on and wrapping round thus ends at index 0.
    for (const auto [candidates, start] : {std::pair{10, 6}, {7, 4}, {24, 0}, {25, 1}, {1, 0}})
        EXPECT_EQ(StartVelquinTask::calcStartIndex(candidates), start);
    // The draw throws when a ball has too few jobs.
    for (int ballId = 0; ballId < CrystalBall::totalNum; ++ballId)
        EXPECT_EQ(StartVelquinTask::drawCandidates(ballId, JobHolder::SENSHI).front(), JobHolder::SENSHI);
}

TEST_F(HomeRoomTest, TheBallWindowChangesTheBallOrLeavesIt) {
    giveBalls(0, 3);
    giveBalls(2, 12);
    const auto room = openInput();
    // The balls are held in different numbers, so a count's text tells which ball a tap means.
    phone().tap("3個");
    phone().wait(0.5);
    EXPECT_EQ(findAll<CrystalBallButton>().size(), 3u);
    shot("home-ball-window");
    // Leaving with back must keep ball 0, unlike the second opening, where a ball is picked.
    phone().back();
    phone().wait(0.5);
    EXPECT_EQ(record().currentCrystalBallId, 0);

    phone().tap("3個");
    phone().tap("12個");
    phone().wait(0.6);
    EXPECT_EQ(find<CrystalBallWindow>(), nullptr);
    EXPECT_EQ(record().currentCrystalBallId, 2);
    EXPECT_TRUE(phone().shows("12個"));
    // The level range has to follow the new ball too, not just the count.
    EXPECT_TRUE(phone().shows("レベル 5 〜 5"));
}

TEST_F(HomeRoomTest, CancellingAfterABalloonWasTappedCreatesNothing) {
    record().enableRandomName = true;
    giveBalls(0, 1);
    const auto room = openInput();
    phone().wait(30);
    // A set drops repeats, so six entries mean six different suggestions.
    std::set<std::string> names;
    for (const auto* balloon : findAll<NameBalloonActorSprite>()) names.insert(balloon->suggestion);
    EXPECT_EQ(names.size(), 6u);

    // Dispatching the signal directly presses the balloon wherever it has drifted to. The cancel
    // that follows must undo the whole form: no new member, the view back at scale 1, no balloons,
    // and the tab shown.
    find<NameBalloonButton>()->sigPush.dispatch(nullptr);
    EXPECT_TRUE(names.contains(find<NameField>()->text()));
    find<ButtonCancel>()->sigPush.dispatch(nullptr);
    phone().wait(6);
    EXPECT_EQ(record().memberNum(), 1);
    EXPECT_EQ(room->view->scale(), 1);
    EXPECT_EQ(find<NameBalloonActorSprite>(), nullptr);
    EXPECT_TRUE(GlobalTab::instance()->isShown());
}

TEST_F(HomeRoomTest, TheClockSlowsDownAgainWhenFastCreationExpiresDuringTheShow) {
    record().luckyEffects.setInfinityExpire(LuckyEffects::LUCKY_FAST_VELQUIN);
    giveBalls(0, 1);
    const auto room = openInput();
    EXPECT_TRUE(phone().shows("高速ON"));
    shot("home-fast-input");
    phone().type("はやい");
    phone().tap("これで決定");
    EXPECT_EQ($o()->juggler()->speed, 4);

    // The effect ends while the show still runs at speed 4. The return to 1 must therefore not
    // depend on the effect being active at the end.
    record().luckyEffects.reset();
    finish(Futures::next(room->sigCompleteVelquin));
    EXPECT_EQ($o()->juggler()->speed, 1);
    // Position 0 means that the label begins with the job's name; more text may follow it.
    EXPECT_EQ(room->jobTextField->text().find(room->result->job->displayName), 0u);
    EXPECT_TRUE(phone().shows(std::to_string(room->result->computeBattlePower())));
    EXPECT_TRUE(find<ResultNavigationButtons>()->touchable());
}

TEST_F(HomeRoomTest, ATapMeantToGoOnThroughTheRevealStartsNoNextNaming) {
    for (const bool isFast : {false, true}) {
        if (isFast) record().luckyEffects.setInfinityExpire(LuckyEffects::LUCKY_FAST_VELQUIN);
        giveBalls(0, 1);
        openInput();
        // Each pass needs its own name, because the creature of the first pass already holds the
        // first one.
        phone().type(isFast ? "はやい" : "おそい");
        phone().tap("これで決定");
        // The buttons count as stopped only at exactly y 215, the place where they come to rest.
        const auto hasStopped = [] {
            const ResultNavigationButtons* buttons = find<ResultNavigationButtons>();
            return buttons && buttons->y() == 215;
        };
        ASSERT_TRUE(phone().waitUntil(hasStopped, 30));
        // In the frame that they stop in, where a player's taps through the show land.
        const ExSpriteButton* retry = find<ResultNavigationButtons>()->btnRetry;
        // This tap comes too early and must be ignored, so the share button of the result is still
        // there a second later. The same tap after that wait opens the next form.
        tap(retry);
        phone().wait(1);
        EXPECT_TRUE(phone().shows("シェアする")) << "fast: " << isFast;

        tap(retry);
        EXPECT_TRUE(phone().waitUntil([] { return phone().shows("これで決定"); }, 5)) << "fast: " << isFast;
    }
}

TEST_F(HomeRoomTest, TheJobStandsClearOfTheLandedFigureUntilItMovesAway) {
    giveBalls(0, 1);
    const auto room = openInput();
    phone().type("ガみ山のも");
    phone().tap("これで決定");
    const auto hasLanded = [&] {
        const Image* figure = room->lastCharaImage;
        // The image is null until the show has made the figure, so it is tested before its scale
        // is read.
        return figure && figure->scaleX() == VelquinScene::LANDED_SCALE;
    };
    ASSERT_TRUE(phone().waitUntil(hasLanded, 30));
    const std::string job = room->result->job->displayName;
    const Point resting = room->jobTextField->position();
    int looks = 0;
    // Looks every 0.05 seconds for as long as the label keeps its place, with 200 looks, or 10
    // seconds, as the limit.
    for (; room->jobTextField->position() == resting && looks < 200; ++looks) {
        const auto label = platform::ScreenText::find(job);
        ASSERT_TRUE(label) << phone().describe();
        const Rectangle figure = room->lastCharaImage->globalBounds();
        EXPECT_LE(figure.bottom(), label->rect.top()) << "look " << looks << ": the label lies over the figure's feet";
        if (looks == 10) shot("home-landed-job");
        phone().wait(0.05);
    }
    // Guards the loop itself: a label that moved at once would leave next to nothing compared.
    // More than 20 looks mean over a second of standing.
    EXPECT_GT(looks, 20) << "the figure stands a while before the job moves to the corner";
}

TEST_F(HomeRoomTest, TapsMeantToGoOnThroughTheGodsLineAreNotTakenForTheFormsButtons) {
    giveBalls(0, 1);
    // Waits for the button object rather than its text, so the first tap can come as early as
    // possible. The name stays empty, so the refusal text shows when a tap was taken as a press.
    enter<RuzavuRoomScene>(HomeRoomData{.push_velquin = true});
    // The buttons come into the balloon where the player taps to go on through the line above them.
    ASSERT_TRUE(phone().waitUntil([] { return find<ButtonOk>() != nullptr; }, 5));
    expectOnlyARestedTapToShow(find<ButtonOk>()->globalBounds().center(), 5, "名前が入力されていません");
}

TEST_F(HomeRoomTest, AFamilyOfEmojiIsDiagnosedAsTyped) {
    // Three emoji joined by two zero-width joiners, 3 × 2 + 2 = 8 UTF-16 units. Losing a joiner
    // would make it another name.
    const std::string family = "👨\u200D👩\u200D👧";
    giveBalls(0, 1);
    const auto room = openInput();
    phone().type(family);
    EXPECT_EQ(find<NameField>()->text(), family);
    phone().tap("これで決定");
    finish(Futures::next(room->sigCompleteVelquin), 60);
    // Diagnoses the same string outside the room. Equal job, level and power show that the form
    // handed it on unchanged.
    const MemberPtr exact = DiagnoseService::current().diagnose(0, family, /*consume=*/false);
    EXPECT_EQ(room->result->displayName, family);
    EXPECT_EQ(std::tuple(room->result->job, room->result->level, room->result->computeBattlePower()),
              std::tuple(exact->job, exact->level, exact->computeBattlePower()));
}

TEST_F(HomeRoomTest, PromptsKeepFiveMinutesApart) {
    EXPECT_EQ(RoomPrompts::takeDue(), RoomPrompt::NONE);
    record().gflags.set(FlagId::DONE_RUDE_METAL_INTRO);
    const Millis start = DateSource::currentDate();
    EXPECT_EQ(RoomPrompts::takeDue(), RoomPrompt::BALL_PRESENT);
    // Exactly five minutes is still too soon; one millisecond more is enough. The empty answer in
    // between must not restart the interval.
    DateSource::setDebugDate(start + 300'000);
    EXPECT_EQ(RoomPrompts::takeDue(), RoomPrompt::NONE);
    DateSource::setDebugDate(start + 300'001);
    EXPECT_EQ(RoomPrompts::takeDue(), RoomPrompt::BALL_PRESENT);
}

TEST_F(HomeRoomTest, TheSecondVisitGivesABallToAPlayerWhoHasNone) {
    // Clearing the flag lets the second talk run again. No ball is given here, so the one used for
    // naming has to come from the talk.
    record().gflags.set(FlagId::DONE_SECOND_RUZAVU_TALK, false);
    enter<RuzavuRoomScene>(HomeRoomData{.openingPhase = 2});
    ASSERT_TRUE(talkUntil([] { return phone().shows("これで決定"); }));
    EXPECT_FALSE(phone().shows("キャンセル"));
    phone().type("ふたりめ");
    phone().tap("これで決定");
    ASSERT_TRUE(talkUntil([] { return GlobalTab::instance()->isShown(); }));
    EXPECT_TRUE(record().gflags.get(FlagId::DONE_SECOND_RUZAVU_TALK));
    EXPECT_EQ(record().memberNum(), 2);
}

TEST_F(HomeRoomTest, ACompanionsBundleWithoutItsTimelinesIsNamedOnceAndTheRoomAnswers) {
    // Another bundle of the install, sound but for the companion's timelines.
    const DamagedInstall install("effect/ruzavu.zip", Files::read(Files::installed("effect/emotion.zip")),
                                 /*isRelisted=*/true);
    // The replaced bundle must be in place before the room is entered and loads its companion.
    enter<RuzavuRoomScene>(HomeRoomData{});
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("ゲームのファイルを読み込めませんでした"); }, 5));
    phone().wait(1);
    shot("home-room-without-companion-timelines");
    EXPECT_TRUE(phone().shows("effect/ruzavu.zip"));
    // Takes the recorded defects out and leaves the list empty; each one taken must name the
    // bundle.
    EXPECT_THAT(std::exchange(defects, {}), testing::Each(testing::HasSubstr("effect/ruzavu.zip")));
    phone().tap("OK");
    phone().wait(2);
    EXPECT_FALSE(phone().shows("effect/ruzavu.zip"));
    EXPECT_TRUE(GlobalTab::instance()->isShown());
}

TEST_F(HomeRoomTest, TheBoxLessonGivesTheMissingThieves) {
    constexpr int SILVER_BOX = 5001;
    record().addItem(SILVER_BOX, 1);
    const auto room = enter<RuzavuRoomScene>(HomeRoomData{.openingPhase = 4});
    ASSERT_TRUE(talkUntil([] {
        // The predicate runs before each tap of the conversation, so the popup is closed here
        // before the talk goes on.
        if (phone().shows("ヒトガタ ゲット！")) phone().tap("OK");
        return TutorialStatus::current().treasureBox;
    }));
    phone().wait(1);
    shot("home-box-lesson");
    // The fixture's only member has another job, so every thief counted here came from the lesson.
    EXPECT_EQ(JobHelper::getHasNum(JobHolder::TOUZOKU), record().treasureBoxItems[0]->info()->needHitogataNum);
    EXPECT_FALSE(room->view->btnPlease->isEnable());
    EXPECT_FALSE(GlobalTab::instance()->isShown());
}

TEST_F(HomeRoomTest, TheBoxLessonIsSkippedWithoutABox) {
    // The lesson is marked as started, but no box is held. It must then be marked done and leave
    // the room usable, not wait for a box.
    record().gflags.set(FlagId::START_TREASURE_BOX_TUTORIAL);
    const auto room = enter<RuzavuRoomScene>(HomeRoomData{.openingPhase = 4});
    phone().wait(1);
    EXPECT_TRUE(record().gflags.get(FlagId::DONE_TREASURE_BOX_TUTORIAL));
    EXPECT_TRUE(room->view->btnPlease->visible());
    EXPECT_TRUE(GlobalTab::instance()->isShown());
}

}  // namespace
}  // namespace game
