/*
 * Exercises the fusion screens: strengthening, evolution, skill books and seeds, and the roster.
 * Results come from `$userData()`, whose `test...` calls work out an outcome that `strengthen` and
 * `evolve` then commit, or are built by hand where a test needs exact figures; scenes and tasks
 * then show them. `CountUp` builds on `Fusion` by committing a strengthening and running its show
 * until the experience starts to count. Several tests depend on single frames, because a control
 * that has just stopped must ignore a tap meant to skip the show.
 */
#include "game/model/ability/SkillAbility.h"
#include "game/model/evolution/Evolution.h"
#include "game/model/flag/Progress.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/member/LevelupExp.h"
#include "game/model/member/MemberUtil.h"
#include "game/scenes/fusion/MemberListScene.h"
#include "game/scenes/fusion/SelectGattaiTypeScene.h"
#include "game/scenes/fusion/evolution/ConfirmEvolutionScene.h"
#include "game/scenes/fusion/evolution/EvolutionComponent.h"
#include "game/scenes/fusion/evolution/EvolutionListScene.h"
#include "game/scenes/fusion/evolution/EvolutioningScene.h"
#include "game/scenes/fusion/item/ChoiceItemScene.h"
#include "game/scenes/fusion/item/ConfirmUseItemTasks.h"
#include "game/scenes/fusion/strengthen/ChoiceStrengthenMaterialsMemberScene.h"
#include "game/scenes/fusion/strengthen/ExpMeterHelper.h"
#include "game/scenes/fusion/strengthen/StrengthenMaterialChoiceScene.h"
#include "game/scenes/fusion/strengthen/StrengtheningScene.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/ui/GlobalUiManager.h"
#include "game/view/item/ItemGridWindow.h"
#include "game/view/member/ChoiceItem.h"
#include "game/view/skill/ConfirmUseSkillItemDisplay.h"
#include "game/view/ui/FramedWindow.h"
#include "game/view/ui/Headers.h"
#include "platform/host/UserInput.h"
#include "support/screens/MotionTrack.h"
#include "support/screens/PickerTest.h"

namespace game {
namespace {

class Fusion : public PickerTest {
protected:
    static constexpr int FIRST_MAGIC = 10000;

    Fusion() : PickerTest({.realMaster = true}) {
        GlobalUiManager::initialize();
        record().gflags.set(FlagId::UNLOCK_STRENGTHEN);
        // A known sum, which a test can read back to show that nothing was paid.
        record().setMoney(1'000'000);
    }

    // Teaches the hero skills of rising id until it holds its limit plus `beyondLimit`. The loop
    // counts the skills held and not the ids tried, so an id that adds nothing is passed over, and
    // a hero with enough skills learns none.
    void fillSkillSlots(int beyondLimit = 0) const {
        for (int id = FIRST_MAGIC; std::ssize(hero->skillUses) < hero->maxSkillNum() + beyondLimit; ++id)
            hero->learnSkill($master().getSkillById(id));
    }

    // Returns false after five seconds without the text, so a check that something does not come
    // takes that whole time.
    static bool comes(std::string_view text) {
        return phone().waitUntil([&] { return phone().shows(text); }, 5);
    }
};

TEST_F(Fusion, TheMeterShowsOneLapForEachLevelGained) {
    // Leaves room for the largest case, which gains ten levels from 50 and lands exactly on this
    // limit; there the meter shows the full lap alone.
    hero->setMaxLevel(60);
    const int curve = hero->job->expType;
    const auto meter = make<ExpMeterHelper>(13);
    // Which of the full lap, the present progress and the last level's progress show.
    const std::pair<int, std::array<bool, 3>> cases[] = {
        {0, {true, true, false}}, {1, {true, true, true}}, {3, {true, false, true}}, {10, {true, false, false}}};
    for (const auto& [levels, shown] : cases) {
        StrengthenResult dryRun(hero);
        // Chosen so that the total ends 500 beyond `getCurrentExp` of the level reached: for 3
        // levels, that of level 53 plus 500, less what the hero already has.
        dryRun.addExp = LevelupExp::getCurrentExp(50 + levels, curve) + 500 - hero->sumExp;
        // A single entry stands for the whole gain and names the last level reached, even when
        // several levels are gained.
        if (levels > 0) dryRun.levelupResults.push_back({.level = 50 + levels, .member = hero});
        meter->refresh(dryRun);
        EXPECT_EQ((std::array{meter->addGuage1->visible(), meter->curGuage->visible(), meter->addGuage2->visible()}),
                  shown)
            << levels;
    }
}

TEST_F(Fusion, TheExperienceStillMissingReadsTheSameOnThePanelThePickerAndTheResult) {
    const MemberPtr fisher = addReserve("ドラゴン", JobHolder::RYOSHI, 5);
    const int curve = fisher->job->expType;
    // What battles gave it, each gain a real, adds up with noise in the last digits.
    fisher->sumExp = LevelupExp::getNextExp(5, curve) - 7.699999999999989;
    // Makes sure that the noise survives the subtraction, or the checks on rounding below would
    // prove nothing.
    ASSERT_EQ(numberToString(LevelupExp::getNextExp(5, curve) - fisher->sumExp), "7.699999999999989");

    push(make<StrengthenMaterialChoiceScene>(StrengthenMaterialChoiceScene::Data{.base = fisher}));
    shot("strengthen-missing-exp");
    // Stops the test here if the text is absent, as the next line dereferences what `find`
    // returns.
    ASSERT_TRUE(ScreenText::find("あと "));
    EXPECT_EQ(ScreenText::find("あと ")->text, "あと 7.7");

    MemberList materials;
    for (const char* name : {"ルポルト", "ケスラム", "ミナボン"})
        materials.push_back(addReserve(name, JobHolder::RYOSHI, 4));
    const StrengthenResult dryRun = $userData().testStrengthen(fisher, materials);
    const double missing = LevelupExp::getNextExp(dryRun.level(), curve) - fisher->sumExp - dryRun.addExp;
    ASSERT_GT(missing, 1);
    // The whole part alone. If 12.7 were missing, the picker would read 12.7 and the result window
    // 12.
    const int whole = toInt32(missing);
    push(make<ChoiceStrengthenMaterialsMemberScene>(fisher, record().getAllMembersAsVector({fisher}), materials));
    shot("picker-missing-exp");
    EXPECT_EQ(find<ChoiceStrengthenMaterialsMemberHeader>()->nextExp->text(), fmt::format("あと {}.7", whole));

    // Commits what was only worked out before, so it has to follow the picker's check: `missing`
    // was computed from the experience held until now. The equal level shows that both runs agree.
    ASSERT_EQ($userData().strengthen(fisher, materials).level(), dryRun.level());
    const auto window = $o()->topLayer()->addChild(make<StrengthenResultWin>(fisher, std::nullopt));
    EXPECT_EQ(window->tfNextExp->text(), fmt::format("次のレベルまで {}", whole)) << "the fraction dropped";
}

TEST_F(Fusion, GoingBackFromTheChoiceOfSkillsCommitsNothing) {
    // With every slot taken, the skill that the material brings forces the question of what to
    // keep.
    fillSkillSlots();
    const MemberPtr material = addReserve("そざい", hero->job);
    material->learnSkill($master().getSkillById(11005));
    const auto step = make<ExecuteStrengthenGattaiTask>($userData().testStrengthen(hero, {material}));
    const auto outcome = step->start();
    ASSERT_TRUE(comes("合体後に残す魔法・技を"));
    phone().wait(1);
    phone().back();
    finish(outcome);
    // False reports that the player went back. The material is still in the roster and the money
    // is untouched, so nothing was committed before the answer.
    EXPECT_FALSE(outcome.value());
    EXPECT_EQ(roster().size(), 2);
    EXPECT_EQ(record().money(), 1'000'000);
}

TEST_F(Fusion, AShowWithoutItsBundleStillAsksWhatToKeepAndCanBeLeft) {
    // Points the helper at an animation file that does not exist. This is done after the base
    // constructor, which has made the helper by then, and before the show starts to load.
    struct BrokenShow : StrengthenGattaiTask {
        BrokenShow(Scene* host, StrengthenResult result)
            : StrengthenGattaiTask(host, std::move(result), host->assets()) {
            helper->animFileName = "effect/nothing.zip";
        }
    };
    fillSkillSlots(/*beyondLimit=*/1);
    const auto scene = make<GattaiShowScene>();
    scene->task = make<BrokenShow>(scene, StrengthenResult(hero, {addReserve("そざい")}));
    push(scene);
    phone().wait(1);
    phone().tap("OK");  // the loader's alert
    ASSERT_TRUE(comes("残すものを"));
    phone().wait(1);
    const auto rows = findAll<ChoiceItem>();
    // Ticks exactly as many rows as the hero may keep; it holds one more than that, so one skill
    // is given up.
    for (int i = 0; i < hero->maxSkillNum(); ++i) tap(rows.at(i)->checkBox);
    phone().tap("OK");
    phone().tap("完了");
    EXPECT_TRUE(comes("所持ヒトガタの一覧"));
    EXPECT_EQ(std::ssize(hero->skillUses), hero->maxSkillNum());
    // Expects the failed load as the one recorded defect and empties the list in the same step.
    EXPECT_EQ(std::exchange(defects, {}).size(), 1);
}

/// A strengthening that the record holds, shown from its first figures until its experience counts up.
class CountUp : public Fusion {
protected:
    // Gives the tests a way to the level-up clip, which the task's `helper` keeps.
    struct Show : StrengthenGattaiTask {
        using StrengthenGattaiTask::StrengthenGattaiTask;
        Ref<ExAnimClip> levelupClip() { return helper->getLevelupClip(); }
    };

    // The strengthening is committed before its show is built, so the tests can compare the window
    // with the final state of `result->base`. The wait ends in the first frame whose text is no
    // longer "+0", when the count has just begun. A failure is thrown because gtest's fatal
    // assertions cannot be used in a constructor.
    CountUp() {
        const MemberPtr base = addReserve("きそ", JobHolder::SENSHI, 6);
        result.emplace($userData().strengthen(base, {addReserve("そざい", JobHolder::SENSHI, 14)}));
        const auto scene = make<StrengtheningScene>(*result);
        show = make<Show>(scene, *result, scene->assets());
        scene->task = show;
        push(scene);
        if (!phone().waitUntil(
                [this] {
                    window = find<StrengthenResultWin>();
                    return window && window->tfAddExp->text() != "経験値 +0";
                },
                15))
            throw Error("The count-up never began");
        // Counts how often the clip is put on the stage, once for each level that flashes.
        show->levelupClip()->signals().addedToStage.add(&owner, [this] { ++flashes; });
    }

    /// The area that takes the tap that skips, while it is there.
    static TransparentTouchQuad* skipArea() {
        // The area is told from other touch quads by its size, which equals the whole screen.
        // Callers hold the result in a `WeakRef`, because the tap that removes the area may also
        // destroy it.
        const Rectangle screen = ScreenResolutionUtil::allArea();
        for (TransparentTouchQuad* area : findAll<TransparentTouchQuad>())
            if (area->width() == screen.width && area->height() == screen.height) return area;
        return nullptr;
    }

    /// Waits for the frame in which "完了" and the status button stop, where a player's taps through the show land.
    static void waitForTheControlsToStop() {
        const auto hasStopped = [] {
            const ReturnButtonFix* done = find<ReturnButtonFix>();
            return done && done->y() == 392;
        };
        // Thrown and not asserted, because a fatal assertion would leave this helper alone and let
        // the calling test run on.
        if (!phone().waitUntil(hasStopped, 15)) throw Error("完了 never stopped");
    }

    /// A tap on `button` in the frame that it stops in opens nothing; a later one opens what shows `opened`.
    static void expectATapAsItStopsToOpenNothing(const DisplayObject* button, std::string_view opened) {
        // Has to be called directly after `waitForTheControlsToStop`: a wait in between would move
        // this tap past the frame in question.
        tap(button);
        phone().wait(1);
        EXPECT_FALSE(phone().shows(opened));
        tap(button);
        EXPECT_TRUE(comes(opened));
    }

    /// The status button, which stops in the same frame as "完了".
    static ImageButton* statusButton() {
        // Found by its x position, and null when no such button is there, so callers check the
        // result.
        for (ImageButton* button : findAll<ImageButton>())
            if (button->x() == 235) return button;
        return nullptr;
    }

    std::optional<StrengthenResult> result;
    Ref<Show> show;
    // Borrowed from the scene, which owns the window; valid while the show stands.
    StrengthenResultWin* window = nullptr;
    int flashes = 0;
};

TEST_F(CountUp, ATapDuringALapStillFlashesItsLevelAndThenShowsTheCommittedStateAtOnce) {
    const MemberPtr base = result->base;
    // At least two levels are needed, so that a later lap exists whose flash the tap has to
    // suppress.
    ASSERT_GE(result->levelupResults.size(), 2);
    const WeakRef area = skipArea();
    ASSERT_TRUE(area);
    phone().tap(Point{160, 300});
    EXPECT_FALSE(area && area->parent()) << "the area goes with the first tap";
    phone().wait(0.1);
    EXPECT_EQ(flashes, 1) << "the lap that was skipped";
    EXPECT_FALSE(show->levelupClip()->parent());
    // The skip jumps to the member's committed level and HP without waiting for the remaining
    // laps.
    EXPECT_EQ(window->tfCurLevel->text(), std::to_string(base->level));
    EXPECT_EQ(window->tfHp->text(), std::to_string(base->parameter().maxHp));
    EXPECT_EQ(window->tfAddExp->text(), fmt::format("経験値 +{:.0f}", result->addExp));
    phone().wait(3);
    EXPECT_EQ(flashes, 1) << "no later lap";
}

TEST_F(CountUp, TheBannersStripTakesTheTapThatSkipsToo) {
    const WeakRef area = skipArea();
    ASSERT_TRUE(area);
    const double screenHeight = ScreenResolutionUtil::viewportHeight();
    EXPECT_EQ(area->globalBounds(), (Rectangle{0, 0, 320, screenHeight})) << "the whole screen";
    // The middle of the banner's strip, half its height above the bottom edge. An area that ended
    // above the banner would miss this tap.
    phone().tap(Point{160, screenHeight - ScreenResolutionUtil::BANNER_HEIGHT / 2.0});
    EXPECT_FALSE(area && area->parent());
    phone().wait(0.1);
    EXPECT_EQ(window->tfCurLevel->text(), std::to_string(result->base->level));
}

TEST_F(CountUp, ACountThatRanToItsEndLeavesItsAreaUntilATouch) {
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("完了"); }, 15));
    // Left alone, the count flashes once for each level gained, unlike a skipped one, which
    // flashes once in all.
    EXPECT_EQ(flashes, std::ssize(result->levelupResults));
    const WeakRef area = skipArea();
    ASSERT_TRUE(area) << "under the controls that came after it";
    // An empty spot of the screen, so that this touch removes the area and does nothing else; "完了"
    // is then tapped as usual.
    phone().tap(Point{160, 60});
    EXPECT_FALSE(area && area->parent());
    phone().tap("完了");
    EXPECT_TRUE(comes("所持ヒトガタの一覧"));
}

TEST_F(CountUp, ATapMeantToGoOnThroughTheShowLeavesNotFromCompleteAsItStops) {
    waitForTheControlsToStop();
    expectATapAsItStopsToOpenNothing(find<ReturnButtonFix>(), "所持ヒトガタの一覧");
}

TEST_F(CountUp, ATapMeantToGoOnThroughTheShowOpensNoStatusAsItsButtonStops) {
    waitForTheControlsToStop();
    const ImageButton* status = statusButton();
    ASSERT_TRUE(status);
    // Confirms that the status button has reached its place in the same frame as "完了", so that the
    // first tap really comes as it stops.
    EXPECT_EQ(status->y(), 140) << "in the frame that it stops too";
    expectATapAsItStopsToOpenNothing(status, "ステータス");
}

// The step is rate times seconds, rounded: 160 / 64 = 2.5 gives 3, where rounding halves to even
// would give 2. A short frame may add nothing, as 100 / 256 does.
TEST(CountUpStep, IsTheWholeNumberNearestToTheShareOfTheRateWithHalvesUp) {
    // Frame times in sixty-fourths of a second, which halve exactly.
    const std::tuple<double, double, double> cases[] = {
        {160, 1.0 / 64, 3},   // 2.5
        {224, 1.0 / 64, 4},   // 3.5
        {100, 1.0 / 64, 2},   // 1.5625
        {100, 1.0 / 128, 1},  // 0.78125
        {100, 1.0 / 256, 0},  // 0.390625
        {32, 1.0 / 64, 1},    // 0.5
    };
    for (const auto& [perSecond, seconds, step] : cases) EXPECT_EQ(countUpStep(perSecond, seconds), step) << perSecond;
}

TEST_F(Fusion, ACountUpAddsAWholeNumberEachFrameUpToTheTotal) {
    const auto sounds = make<OAssetManager>();
    finish(loadSounds(sounds, {"se_countup_exp"}));
    // The gain, with no level reached, and the first gains shown, a frame apart. Below 100 it counts 100 a second.
    const std::pair<double, std::array<int, 3>> cases[] = {
        {100, {2, 4, 6}},  // 1.67 a frame
        {200, {3, 6, 9}},  // 3.33
        {5, {2, 4, 5}},
    };
    // At 60 frames a second, 100 / 60 = 1.67 rounds to a step of 2 and 200 / 60 = 3.33 to 3. The
    // gain of 5 also counts by 2, but its third step stops at 5 and not at 6.
    for (const auto& [gain, firstShown] : cases) {
        const MemberPtr base = addReserve("きそ", JobHolder::SENSHI, 1);
        StrengthenResult result(base);
        // The state before the gain is noted first, and then the member's own total is raised, as
        // a committed strengthening would leave it.
        result.beforeLevel = base->level;
        result.beforeExp = base->sumExp;
        result.addExp = gain;
        base->sumExp += gain;
        const auto window = $o()->topLayer()->addChild(make<StrengthenResultWin>(base, result));
        const Future<> counted = window->countUpExp(nullptr, sounds);
        std::vector<int> shown;
        phone().waitUntil(
            [&] {
                const std::string text = window->tfAddExp->text();
                const int added = std::stoi(text.substr(text.find('+') + 1));
                // Notes a number when it first appears, so a frame that changes nothing adds no
                // second entry, and the "+0" from before the count is left out.
                if (added > 0 && (shown.empty() || shown.back() != added)) shown.push_back(added);
                return shown.size() >= firstShown.size();
            },
            2);
        EXPECT_EQ(shown, (std::vector<int>(firstShown.begin(), firstShown.end()))) << gain;
        // The count still works on the window, so it is run to its end before the window is taken
        // away.
        finish(counted);
        $o()->topLayer()->removeChildren();
    }
}

TEST_F(Fusion, AnAwakenedIndividualityFlashesThroughItsContainerAndWaitsForATouchOnTheTopLayer) {
    // Opens the helper to the test, which has to follow the container and the silhouette from
    // frame to frame.
    struct Show : StrengthenGattaiTask {
        using StrengthenGattaiTask::StrengthenGattaiTask;
        StrengthenDisplayHelper& stage() const { return *helper; }
    };
    const MemberPtr base = addReserve("きそ", JobHolder::SENSHI, 1);
    StrengthenResult result = $userData().strengthen(base, {addReserve("そざい")});
    // Put into the result by hand, so the awakening is shown whatever the strengthening itself
    // brought.
    result.learnedIndividuality =
        LearnedAbility(dynamic_cast<const SkillAbility*>($master().getSkillByRefName("BORN_VERSATILE")));
    const auto scene = make<StrengtheningScene>(result);
    const auto show = make<Show>(scene, result, scene->assets());
    scene->task = show;
    push(scene);
    // The container is null until the show reaches the point at which it makes one.
    ASSERT_TRUE(phone().waitUntil([&] { return show->stage().whiteCharaContainer != nullptr; }, 20));

    // Strong references, so that both objects can still be read after the show has let go of them.
    const Ref<Sprite> container = show->stage().whiteCharaContainer;
    const Ref<Image> white = show->stage().whiteChara;
    EXPECT_EQ(white->parent(), container.get());
    EXPECT_EQ(container->parent(), scene.get());
    double brightest = 0;
    std::set<double> whiteAlphas;
    // Samples both alphas while waiting. The container has to reach 1 at some time, whereas the
    // set for the silhouette must hold the single value 1, which shows that its alpha did not
    // change in any sample.
    phone().waitUntil(
        [&] {
            brightest = std::max(brightest, container->alpha());
            whiteAlphas.insert(white->alpha());
            return phone().shows("あたらしい個性にめざめた！");
        },
        10);
    EXPECT_EQ(brightest, 1) << "the container flashes";
    EXPECT_EQ(whiteAlphas, std::set<double>{1}) << "and the silhouette in it stays opaque";
    phone().wait(1);
    shot("new-individuality");

    TransparentTouchQuad* area = nullptr;
    // Goes through the layer from bottom to top and keeps the last match, which is the topmost
    // area.
    for (int index = 0; index < $o()->topLayer()->numChildren(); ++index)
        if (auto* quad = as<TransparentTouchQuad>($o()->topLayer()->getChildAt(index))) area = quad;
    ASSERT_TRUE(area) << "above whatever the top layer holds";
    const WeakRef<TransparentTouchQuad> touched = area;
    phone().tap(Point{160, 300});
    phone().wait(0.1);
    EXPECT_FALSE(phone().shows("あたらしい個性にめざめた！"));
    EXPECT_FALSE(touched && touched->parent());
}

TEST_F(Fusion, TheEvolutionLessonWaitsForTheFirstStrengthening) {
    hero->ballId = 0;
    // Shows that there is a member to evolve, so the lesson's absence below is not for want of
    // one.
    ASSERT_FALSE(MemberUtil::getMaxLevelAndEvolutionableHitogata().empty());
    record().gflags.set(FlagId::DONE_FIRST_TALK_STRENGTHEN);
    push(make<SelectGattaiTypeScene>());
    EXPECT_FALSE(comes("レベルが上限まで"));

    // The same scene again, with this flag as the one difference: it is what lets the lesson
    // begin.
    record().gflags.set(FlagId::DONE_EXPLAIN_STRENGTHEN);
    push(make<SelectGattaiTypeScene>());
    EXPECT_TRUE(comes("レベルが上限まで"));
}

TEST_F(Fusion, NobodyIsSentToTheTownDuringTheEvolutionLesson) {
    for (const int flag :
         {FlagId::DONE_EXPLAIN_STRENGTHEN, FlagId::START_TUTORIAL_EVOLUTION, FlagId::DONE_GIVE_FUNADAIKU})
        record().gflags.set(flag);
    push(make<SelectGattaiTypeScene>());
    phone().tap("ケーウの町にヒトガタを送る");
    EXPECT_TRUE(comes("強化合体はできません"));
}

TEST_F(Fusion, TheEvolutionListLeadsWithACreatureThatCanEvolveNow) {
    const Evolution* recipe = MemberUtil::getEvolution(*hero);
    // Supplies the recipe's materials in full, so the two candidates differ in themselves and not
    // in what they lack.
    for (std::size_t kind = 0; kind < recipe->materialJobs.size(); ++kind) {
        for (int count = 0; count < recipe->materialNums[kind]; ++count)
            addReserve(fmt::format("そざい{}{}", kind, count), recipe->materialJobs[kind]);
    }
    const MemberPtr ready = addReserve("できる", hero->job, hero->level);
    hero->ballId = ready->ballId = 0;
    // The party's own comes first, but it is short of its limit and holds more skills than the evolution keeps.
    hero->setMaxLevel(hero->level + 10);
    fillSkillSlots(10);
    // Makes sure that the hero is held back by its skills, with the materials already in hand.
    ASSERT_EQ($userData().testEvolve(recipe, hero).status, GattaiResultStatus::OVER_SKILL);
    ASSERT_TRUE(ready->isMaxLevel());

    const std::vector<EvolutionResult> entries = EvolutionListScene::testAllEvolution({recipe});
    ASSERT_EQ(entries.size(), 2U);
    // By its place in the party the hero would lead; the list has to put the one that can evolve
    // now before it.
    EXPECT_EQ(entries.front().base->displayName, ready->displayName);
}

TEST_F(Fusion, ACaptiveIsNoMaterialOfAnEvolution) {
    const Evolution* recipe = MemberUtil::getEvolution(*hero);
    const MemberPtr candidate = addReserve("とりこ", recipe->materialJobs.front());
    // The one reserve counts as material until its id is locked, so the 0 below comes from the
    // lock alone.
    EXPECT_EQ($userData().testEvolve(recipe, hero).hasJobNum.front(), 1);
    record().lockedMemberId.push_back(candidate->memberId);
    EXPECT_EQ($userData().testEvolve(recipe, hero).hasJobNum.front(), 0);
}

TEST_F(Fusion, AMaterialSlotTellsTheCountsOfTheFirstEntryOfItsJob) {
    // Asks for the same job in the first and the third entry, with different counts, so the text
    // shows which of them was consulted. The slots run on through the entries: 0 for the first, 1
    // and 2 for the second, 3 to 5 for the third.
    const Evolution recipe{.job = JobHolder::SOURYO,
                           .baseJobs = {hero->job},
                           .materialJobs = {JobHolder::SLIME, JobHolder::CHOMIN, JobHolder::SLIME},
                           .materialNums = {1, 2, 3}};
    EvolutionResult dryRun(&recipe, hero);
    // Runs parallel to `materialJobs`, one count for each entry.
    dryRun.hasJobNum = {1, 0, 4};
    Scene* scene = $o()->container()->currentScene();
    const auto figures = scene->addChild(make<Sprite>());
    const auto entry = scene->addChild(make<EvolutionComponent>(dryRun, figures.get(), Point{5, 100}));
    // Slot 4 is the second of the third entry.
    phone().tap(entry->localToGlobal({12 + 26 * 4 + 12, 74}));
    ASSERT_TRUE(comes("の必要数")) << phone().describe();
    // The tapped entry needs 3 and has 4, but the lookup goes by job and stops at the first slime
    // entry, which needs 1 and has 1.
    EXPECT_TRUE(phone().shows("スライムの必要数: 1人")) << phone().describe();
    EXPECT_TRUE(phone().shows("現在の所持数: 1人"));
}

TEST_F(Fusion, ARefusedEvolutionSaysWhyAndPlaysNoShow) {
    // Lies beneath the confirmation, so that there is a scene to return to after the refusal.
    push(make<MemberListScene>(roster()));
    push(
        make<ConfirmEvolutionScene>($userData().testEvolve(MemberUtil::getEvolution(*hero), hero), EvolutionChoices{}));
    phone().tap("OK");
    ASSERT_TRUE(comes(GattaiResultStatus::SHORT_OF_MATERIAL));
    phone().wait(1);
    phone().tap("OK");
    phone().wait(2);
    // Back at the list, so the refusal closed the confirmation and no evolution scene took its
    // place.
    EXPECT_TRUE(as<MemberListScene>($o()->container()->currentScene()));
}

TEST_F(Fusion, EachUseConfirmationComesAndGoesByItsOwnPath) {
    constexpr int HAPPY_SEED = 12;
    constexpr int MAGIC = 10000;
    record().addItem(HAPPY_SEED, 99);
    const auto sounds = make<OAssetManager>();
    const auto* book =
        dynamic_cast<const ItemInfoBook*>(Item::create(ItemInfoBook::getBookItemId(MAGIC + 1), 1)->itemInfo());
    const auto* seed =
        dynamic_cast<const ItemInfoSeed*>(Item::create(ItemInfoSeed::getSeedItemId(MAGIC), 1)->itemInfo());
    // The seed is for this skill, which the hero now knows, while the book teaches the next id.
    hero->learnSkill($master().getSkillById(MAGIC));
    // The `y` at which the window starts and ends, the one at which it rests, and the frames that
    // the slide between them takes.
    struct Case {
        const char* name;
        std::function<Future<bool>()> start;
        std::function<const DisplayObject*()> window;
        double hidden;
        double landing;
        int frames;
        /// Until a refusal is answered.
        int framesToAnswer;
    };
    const Case cases[] = {
        {"happy seed", [&] { return make<ConfirmUseHappySeedTask>($userData().testLevelupByItem(hero))->start(); },
         [] { return find<FramedWindow>(); }, -250, 150, 12, 12},
        {"book", [&] { return make<ConfirmUseSkillBookTask>(hero, book, sounds.get())->start(); },
         [] { return find<ConfirmUseSkillBookDisplay>(); }, -380, 65, 18, 0},
        {"seed", [&] { return make<ConfirmUseSkillSeedTask>(hero, seed, sounds.get())->start(); },
         [] { return find<ConfirmUseSkillSeedDisplay>(); }, -380, 35, 18, 0},
    };
    // Frames until the window stands at `y`, from the first in which it shows.
    const auto framesTo = [](const std::vector<double>& ys, double y) { return std::ranges::find(ys, y) - ys.begin(); };
    for (const Case& each : cases) {
        // The count before the window comes; the top layer is back to it once both window and
        // backdrop are gone.
        const int layered = $o()->topLayer()->numChildren();
        const Future<bool> used = each.start();
        const std::vector<double> coming = trackY(each.window, 30);
        ASSERT_FALSE(coming.empty()) << each.name;
        EXPECT_DOUBLE_EQ(coming.front(), each.hidden) << each.name;
        // A height that is never reached gives the number of samples, here up to 30, which is well
        // outside the tolerance.
        EXPECT_NEAR(framesTo(coming, each.landing), each.frames, 1) << each.name;

        UserInput::back();  // without the phone's wait, so that the whole way up is seen
        std::vector<double> going;
        int framesToEnd = 0;
        int framesToAnswer = -1;
        phone().waitUntil(
            [&] {
                if (const DisplayObject* window = each.window()) going.push_back(window->y());
                ++framesToEnd;
                // Notes the first frame in which the answer is there. The happy seed answers when
                // its window has left, after 12 frames, while the book and the seed answer at once
                // and slide away afterwards.
                if (framesToAnswer < 0 && used.isCompleted()) framesToAnswer = framesToEnd;
                // Waits for both the answer and the empty layer, since for the book and the seed
                // the answer comes long before the window is gone.
                return used.isCompleted() && $o()->topLayer()->numChildren() == layered;
            },
            3);
        EXPECT_NEAR(framesTo(going, each.hidden), each.frames, 1) << each.name;
        EXPECT_NEAR(framesToEnd, each.frames, 2) << each.name << ": the backdrop fades as the window leaves";
        EXPECT_NEAR(framesToAnswer, each.framesToAnswer, 1) << each.name;
        EXPECT_FALSE(finish(used)) << each.name;
    }
}

TEST_F(Fusion, APickerEntryKeepsItsLayoutsBoxesAndSaysWhyItIsRefused) {
    // The hero already knows what the book teaches, and that is the reason for the refusal that
    // the entry has to show.
    hero->learnSkill($master().getSkillById(FIRST_MAGIC));
    const ItemPtr book = Item::create(ItemInfoBook::getBookItemId(FIRST_MAGIC), 1);
    record().addItem(book->itemInfoId(), 1);
    push(make<ChoiceSkillBookScene>(hero));
    // The boxes below are measured from the entry's own position, so they hold wherever the grid
    // places it.
    const Point at = find<ItemButton>()->position();
    const auto boxOf = [](std::string_view text) {
        for (const TextField* field : findAll<TextField>())
            if (field->text() == text) return field->bounds();
        throw Error(fmt::format("No text {}", text));
    };
    EXPECT_EQ(boxOf(book->name()), (Rectangle{at.x + 19.5, at.y + 2, 104.525, 28}));
    EXPECT_EQ(boxOf("1個"), (Rectangle{at.x + 41.8, at.y + 16, 81.725, 22}));
    EXPECT_EQ(boxOf("既におぼえています"), (Rectangle{at.x, at.y + 10, 130, 30}));
    shot("book-picker-refused");
}

TEST_F(Fusion, TheRosterLimitCannotBeBoughtPastItsMaximum) {
    // At 140 one more purchase is offered; at 141 the button is disabled.
    for (const auto& [limit, isOffered] : {std::pair{140, true}, {141, false}}) {
        record().memberLimit = limit;
        push(make<MemberListScene>(roster()));
        EXPECT_EQ(findAll<MaxLevelUpButton>().back()->isEnable(), isOffered) << limit;
    }
}

TEST_F(Fusion, ARefusedBookGivesBackTheSkillThatWasForgottenForIt) {
    // One skill over the limit: forgetting one leaves the slots exactly full, so the book is still
    // refused after the choice.
    fillSkillSlots(/*beyondLimit=*/1);
    // A copy, so it keeps the skills and their order as they were before one is forgotten.
    const auto skillsBefore = hero->skillUses;
    const ItemPtr book = Item::create(ItemInfoBook::getBookItemId(11005), 1);
    record().addItem(book->itemInfoId(), 1);
    push(make<ChoiceSkillBookScene>(hero));
    phone().tap(book->name());
    phone().tap("使う");
    ASSERT_TRUE(comes("忘れる魔法・技を1つ選んでください"));
    phone().wait(1);
    tap(findAll<ChoiceItem>().front()->checkBox);
    phone().tap("OK");
    EXPECT_TRUE(comes(SkillLearnResultStatus::LIMIT_OVER));
    EXPECT_EQ(hero->skillUses, skillsBefore);
    // The refused book has to stay in the inventory as well.
    EXPECT_EQ(record().getItems<ItemInfoBook>().size(), 1);
}

TEST_F(Fusion, ATapMeantToGoOnThroughAnEvolutionLeavesNotAsItsButtonsStop) {
    const Evolution* recipe = MemberUtil::getEvolution(*hero);
    MemberList materials;
    for (std::size_t kind = 0; kind < recipe->materialJobs.size(); ++kind) {
        for (int count = 0; count < recipe->materialNums[kind]; ++count)
            materials.push_back(addReserve(fmt::format("そざい{}{}", kind, count), recipe->materialJobs[kind]));
    }
    // Commits the evolution before the scene is built; the scene only shows the finished result.
    const EvolutionResult result = $userData().evolve(recipe, hero, materials);
    ASSERT_TRUE(result.isSuccess()) << result.status.value_or("");
    push(make<EvolutioningScene>(result));
    // 戻る, in the row of buttons that stops at y 204.
    const auto back = [] {
        for (CancelTextButton* button : findAll<CancelTextButton>())
            if (button->parent() && button->parent()->y() == 204) return button;
        // The cast gives both returns the same type, which the lambda's deduced return type
        // requires.
        return static_cast<CancelTextButton*>(nullptr);
    };
    ASSERT_TRUE(phone().waitUntil([&] { return back(); }, 30)) << phone().describe();
    const auto isShown = [] { return as<EvolutioningScene>($o()->container()->currentScene()) != nullptr; };
    tap(back());
    phone().wait(1);
    ASSERT_TRUE(isShown());

    // A second later the same button does leave, so it was the moment of the first tap that made
    // it go unanswered.
    tap(back());
    EXPECT_TRUE(phone().waitUntil([&] { return !isShown(); }, 5));
}

}  // namespace
}  // namespace game
