/*
 * Checks hints from the rules that list them, through the text of their pages, to the windows that
 * show them. The tests set stage clear counts and flags in the record, then ask HintHolder for
 * lists or let a page function build a page, which read puts on the top layer, checks and removes
 * again. The window tests drive a simulated phone with taps, waits and the back key, and follow
 * the future that completes when a window closes. The real master data is loaded, so names and ids
 * in the tests refer to actual enemies, skills and stages.
 */
#include "game/hint/HintHolder.h"
#include "game/hint/HintUtil.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentAreas.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/hint/window/HintButtonWindow.h"
#include "game/hint/window/HintWindow.h"
#include "game/model/DebugConfig.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/flag/Progress.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/stage/Stage.h"
#include "game/model/world/Spot.h"
#include "game/service/MasterService.h"
#include "game/task/stage/ShowSpotItemWindowTask.h"
#include "game/view/stage/SpotItemWindow.h"
#include "game/view/ui/Buttons.h"
#include "support/screens/GameScreenTest.h"
#include "support/screens/MotionTrack.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class HintTest : public GameScreenTest {
protected:
    HintTest() : GameScreenTest({.screen = SHORT_SCREEN, .realMaster = true}) {}

    static std::vector<std::string> titlesOf(const HintList& hints) {
        std::vector<std::string> titles;
        for (const Hint* hint : hints) titles.push_back(hint->displayText);
        return titles;
    }

    /// The page's texts, perhaps only those of one colour. Each has to be legible and inside the window.
    static std::vector<std::string> read(const HintPage& page, std::optional<std::uint32_t> color = {}) {
        // findAll searches whatever is on screen, so the content has to be attached before the
        // fields are collected.
        const Ref<HintContent> content = $o()->topLayer()->addChild(finish(page));
        std::vector<std::string> texts;
        for (const TextField* field : findAll<TextField>()) {
            field->reportDefects();
            EXPECT_LE(field->globalBounds().right(), 290) << field->text();
            EXPECT_THAT(strandedTails(*field), IsEmpty()) << field->text();
            // Without a colour each field is compared with its own colour and therefore passes.
            // The checks above run for fields of other colours too.
            if (field->color() == color.value_or(field->color())) texts.push_back(field->text());
        }
        // Tests read several pages in a row; a page left on the layer would mix its texts into the
        // next result.
        content->removeFromParent(true);
        return texts;
    }
};

TEST_F(HintTest, TheStoryDecidesWhatIsListedAndWhere) {
    EXPECT_THAT(HintHolder::getAvailableHints(), IsEmpty());
    record().stageClearCount[1] = 1;
    HintHolder::BALL_INOTI.unlock();
    // This list holds exactly the hint just unlocked, while getLockedHints below gives the titles
    // still to be opened.
    EXPECT_THAT(HintHolder::getAvailableLockedHints(), ElementsAre(&HintHolder::BALL_INOTI));
    EXPECT_THAT(titlesOf(HintHolder::getLockedHints()),
                ElementsAre("名前と誕生するヒトガタについて", "ゴールドを稼ぐ方法", "スキルを鍛えよう！"));

    record().stageClearCount[50] = 1;
    // Clearing stage 50 is not enough for the hints of stage 51; they appear once the
    // DONE_YURUBE_HELP flag is set as well.
    EXPECT_THAT(HintHolder::getSpotHints({.stageId = 51}), IsEmpty());
    record().gflags.set(FlagId::DONE_YURUBE_HELP);
    EXPECT_THAT(titlesOf(HintHolder::getSpotHints({.stageId = 51})),
                ElementsAre("5-11スザク城 攻略ヒント", "ぺけろんを救出するには？"));

    record().gflags.set(FlagId::DONE_RUDE_METAL_INTRO);
    // The spot has the same stageId 51 as before, but as a town with an event it gets the town's
    // hint instead of the two stage hints.
    const Spot rude{.type = Spot::TYPE_TOWN, .stageId = 51, .town = Town{.event = "town4_rude_lv1.event"}};
    EXPECT_THAT(titlesOf(HintHolder::getSpotHints(rude)), ElementsAre("ケーウの町から先に進むには？"));
}

// An unknown enemy or skill, a missing picture and a missing glyph are defects, which fail the test.
TEST_F(HintTest, EveryPageNamesOnlyWhatExistsAndFitsItsWindow) {
    for (const Hint& hint : HintHolder::all()) EXPECT_GE(read(hint.contentCreateFunction()).size(), 3);
    // These pages are read just for the checks inside read; their texts are not compared with
    // anything.
    for (HintPage (*page)() :
         {HintContentArea2::gameOver, HintContentArea5::monsterJob, HintContentSystem::explainDisassemble})
        read(page());
}

TEST_F(HintTest, TheElementsAdvisedAgainstABossAreItsWeaknesses) {
    // Each page function is paired with the id of the enemy whose tolerances its advice must
    // match.
    const std::pair<HintPage (*)(), int> bosses[] = {
        {HintContentArea3::stage3_9genbu, 31}, {HintContentArea4::stage4_12seiryu, 51}, {HintContentArea5::suzaku, 66},
        {HintContentArea6::byakko, 64},        {HintContentArea7::stage7_12maou, 106},
    };
    for (const auto& [page, id] : bosses) {
        int elemental = 0;
        for (const std::string& name : read(page(), UiColors::STRONG_TEXT_COLOR)) {
            // Strongly coloured texts can be something other than a skill, and a skill can lack an
            // attribute. Both are skipped, so only elemental skills are held against the enemy.
            const auto* skill = dynamic_cast<const SkillUse*>($master().getSkillByName(name));
            if (!skill || !skill->attribute) continue;
            ++elemental;
            // Tolerance is a percentage of the normal effect, so a value above 100 marks a
            // weakness.
            EXPECT_GT($master().getEnemyById(id)->tolerance.attribute[attributeId(*skill->attribute)], 100) << name;
        }
        // Without this count a page naming no elemental skill at all would pass, as the loop would
        // have compared nothing.
        EXPECT_GT(elemental, 0) << id;
    }
    EXPECT_THAT(read(HintContentArea3::stage3_7cave()),
                Contains(testing::EndsWith("【弱点】雷・風【耐性】氷\n【落とし物】きれいな水")));
}

TEST_F(HintTest, TheDropPageTellsOnlyOfClearedStages) {
    // 1-1 holds nothing but ちびスライム.
    const Item drop($master().getEnemyByName("ちびスライム")->dropItems.at(0).itemInfoId, 1);
    // With no stage cleared, the page must say so instead of giving away where the item drops.
    EXPECT_THAT(read(HintContentSystem::dropItemHint({drop})), Contains(HasSubstr("まだクリアしていません")));
    record().stageClearCount[1] = 1;
    std::vector<std::string> texts = read(HintContentSystem::dropItemHint({drop}));
    EXPECT_THAT(texts, testing::IsSupersetOf({"ちびスライム", "  高い"}));
    // Only the indented bullet lines name stages, so the rest is dropped before the comparison.
    // With stage 1 alone cleared, each remaining line must carry its name.
    std::erase_if(texts, [](const std::string& text) { return !text.starts_with("  ・"); });
    EXPECT_THAT(texts, testing::Each("  ・" + $master().getStageById(1)->name));
    // Each also accepts an empty list, so this line proves that a stage was really named.
    EXPECT_THAT(texts, Not(IsEmpty()));
}

TEST_F(HintTest, TheTownPageFollowsTheShip) {
    // The flags set below stay in the record, so each call sees the progress built up by the
    // earlier ones and the order of the steps matters.
    const auto page = [](int level) { return read(HintContentSystem::rudeLevelup(level)); };
    EXPECT_THAT(page(2), Contains("2"));
    EXPECT_THAT(page(3), Contains(HasSubstr("船づくりが始まりました")));
    record().gflags.set(FlagId::START_GETTING_TAIBOKU);
    EXPECT_THAT(page(3), Contains(HasSubstr("南西")));
    record().gflags.set(FlagId::COMPLETE_TAIBOKU_EVENT);
    EXPECT_THAT(page(4), Contains("4"));
    record().gflags.set(FlagId::COMPLETE_MAKING_SHIP);
    // Once the ship is complete, no text of the page may mention it any more.
    EXPECT_THAT(page(5), Not(Contains(HasSubstr("船"))));
}

TEST_F(HintTest, OnTheTopLayerThePageHidesTheSceneUntilItCloses) {
    const Scene* scene = $o()->container()->currentScene();
    const Future<> closed = showHintPage(HintContentSystem::pirukeHelp);
    // The scene is checked only after the window has had time to open.
    phone().wait(1.5);
    EXPECT_FALSE(scene->visible());
    EXPECT_EQ(find<HintWindow>()->winBg->height(), 380);
    shot("hint-cheer");
    phone().back();
    // The scene must be visible again as soon as back is pressed, before the window has finished
    // closing.
    EXPECT_TRUE(scene->visible());
    finish(closed);
    EXPECT_EQ(find<HintWindow>(), nullptr);
}

// A page that opens by itself, as the one after a lost battle, rises its 戻る under a finger that was tapping on
// through the defeat: those taps leave the page open, and only one after a rest closes it.
TEST_F(HintTest, TapsMeantToGoOnDoNotCloseAPageThatOpensUnderThem) {
    // This button is never shown. It only lends its size, to work out where the centre of the real
    // one will be once it has come to rest.
    const auto atRest = make<ReturnButtonFix>();
    const Point closeButton{10 + atRest->width() / 2, ScreenResolutionUtil::bottomY() - 38 + atRest->height() / 2};
    const Future<> closed = showHintPage(HintContentSystem::pirukeHelp);
    for (int tap = 0; tap < 8; ++tap) {
        phone().tap(closeButton);
        phone().wait(0.3);
    }
    // With the 0.3 from the last round of the loop this makes 0.8 seconds without a tap, and the
    // page must still be open.
    phone().wait(0.5);
    EXPECT_FALSE(closed.isCompleted()) << "after the taps meant to go on";
    phone().tap(closeButton);
    EXPECT_TRUE(phone().waitUntil([&] { return closed.isCompleted(); }, 2)) << "after a rest";
}

TEST_F(HintTest, AFailedVideoLeavesAHintLockedButIsNotAskedAboutAgain) {
    const Hint* hint = &HintHolder::EVOLUTION_HINT;
    const auto window = $(make<HintButtonWindow>(HintList{hint})).pos(10, 100).addTo($o()->topLayer());
    EXPECT_EQ(window->height(), 92);
    shot("hint-spot");
    // Listening starts before the taps, so that the signal cannot be missed.
    const auto pushed = Futures::next(window->sigShowHint);
    phone().tap(hint->displayText);
    phone().tap("ヒントを見る");
    finish(pushed, 30);
    // The signal came, yet the hint is still locked: showing a hint and unlocking it are separate
    // results.
    EXPECT_FALSE(hint->isUnlocked());

    DebugConfig::current().skipAdMovie = true;
    // With the video skipped the first call unlocks the hint and yields true. The second finds it
    // unlocked already and yields false.
    EXPECT_TRUE(finish(HintUtil::showHint(hint, nullptr)));
    EXPECT_TRUE(hint->isUnlocked());
    EXPECT_FALSE(finish(HintUtil::showHint(hint, nullptr)));
}

class TallHintTest : public GameScreenTest {
protected:
    TallHintTest() : GameScreenTest({.screen = TALL_SCREEN, .realMaster = true}) {}
};

TEST_F(TallHintTest, TheHintAndSpotWindowsWaitTheirHeightAndTenAboveTheLayout) {
    struct Case {
        const char* name;
        std::function<Future<>()> start;
        std::function<const DisplayObject*()> window;
    };
    // Windows are started and looked up through functions, so each one is created only when its
    // turn comes in the loop.
    const Case cases[] = {
        {"hint", [] { return showHintPage(HintContentSystem::pirukeHelp); }, [] { return find<HintWindow>(); }},
        {"spot items",
         [] {
             return make<ShowSpotItemWindowTask>(nullptr, std::vector<TreasureStatus>{}, PirukeExpEventStatus{})
                 ->start();
         },
         [] { return find<SpotItemWindow>(); }},
    };
    const double height = ScreenResolutionUtil::drawableArea().height - 50;
    for (const Case& each : cases) {
        const Future<> closed = each.start();
        const std::vector<double> ys = trackY(each.window, 2);
        // front() on an empty vector is undefined, so the test stops here if the window never
        // showed up.
        ASSERT_FALSE(ys.empty()) << each.name;
        EXPECT_DOUBLE_EQ(ys.front(), -height - 10) << each.name;
        // Finds nothing in the hint case, so the checks inside run for the spot window alone.
        if (const SpotItemWindow* spotItems = find<SpotItemWindow>()) {
            const auto quadAt = [spotItems](double y) -> const Quad* {
                // Children are matched by exact y, without tolerance, and the first Quad at that
                // height wins.
                for (int index = 0; index < spotItems->numChildren(); ++index)
                    if (const auto* quad = as<Quad>(spotItems->getChildAt(index)); quad && quad->y() == y) return quad;
                return nullptr;
            };
            EXPECT_TRUE(quadAt(spotItems->height() - 22.1));
            const Quad* bottomLine = quadAt(spotItems->height() - 5.825);
            ASSERT_TRUE(bottomLine);
            EXPECT_EQ((std::array{bottomLine->x(), bottomLine->width(), bottomLine->height()}),
                      (std::array{4.0, 282.0, 2.0}));
            EXPECT_EQ(bottomLine->color(), 0x000000U);
            phone().wait(1);
            shot("spot-items");
            const ScrollList* list = find<ScrollList>();
            // Starting at 42 and 64 shorter than the window, the list ends 22 above the window's
            // bottom, level with the line at 22.1.
            EXPECT_EQ((std::array{list->x(), list->y(), list->width(), list->height()}),
                      (std::array{3.0, 42.0, 290.0, spotItems->height() - 64}))
                << "as wide as the frame";
        }
        phone().wait(1);
        // The window must be gone before the next round, which looks windows up by type again.
        phone().back();
        finish(closed);
    }
}

}  // namespace
}  // namespace game
