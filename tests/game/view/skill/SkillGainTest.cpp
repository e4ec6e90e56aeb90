/*
 * Follows a skill from being gained to being raised: the level count with its clips, the
 * announcement of a new skill, and the use or exchange of books and seeds. The fixture loads the
 * sounds and starts a gain that crosses two levels, recording each level signalled. Tasks are
 * awaited through their futures; the confirmation panels are placed on the top layer and answer
 * through sigUse. Books and seeds are found by the id of the skill they belong to.
 */
#include "game/display/anim/AnimHelper.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/task/skill/ShowAddSkillExpTask.h"
#include "game/task/skill/ShowConfirmBookToSeedWinTask.h"
#include "game/task/skill/ShowLearnSkillTask.h"
#include "game/view/skill/ConfirmBookToSeedWin.h"
#include "game/view/skill/ConfirmUseSkillItemDisplay.h"
#include "orvel/sound/OSoundManager.h"
#include "support/screens/CreatureWindowTest.h"

namespace game {

class SkillGainTest : public CreatureWindowTest {
protected:
    SkillGainTest() : CreatureWindowTest(SHORT_SCREEN) {
        // Member initialisers have run by the time this body does, so assets exists here although
        // it is declared further down. The sounds are fully loaded before a test starts.
        assets->enqueue({"sound/se_learn_skill.mp3", "sound/se_countup_exp.mp3", "sound/se_skill_levelup.mp3"});
        finish(assets->loadQueueAsync());
    }

    /// From level 2 to one point into level 4.
    Future<> startGain() {
        const auto anim = make<AnimHelper>("effect/strengthen_item.zip");
        finish(anim->load());
        const LearnedSkill before(skill("HEAL"), 2);
        LearnedSkill after = before;
        // Level 2 takes 2 points and level 3 takes 3, so the sixth point is the first of level 4.
        // It is displayed as 10 / 40.
        after.addExp(6);
        const Future<> done = make<ShowAddSkillExpTask>(before, after, anim->createExAnimClip("levelup"), assets, true,
                                                        addCreature({"HEAL"}))
                                  ->start();
        // The window exists as soon as the task has started. Listening before any time passes
        // ensures that the first level is recorded too.
        find<SkillLevelWindow>()->sigShowLevelupClip.add(&owner, [this](int level) { shownLevels.push_back(level); });
        return done;
    }

    static int bookOf(std::string_view refName) { return ItemInfoBook::getBookItemId(skill(refName)->id); }
    static int seedOf(std::string_view refName) { return ItemInfoSeed::getSeedItemId(skill(refName)->id); }

    const Ref<OAssetManager> assets = make<OAssetManager>();
    std::vector<int> shownLevels;
};

TEST_F(SkillGainTest, TheCountStopsForEachLevelAndEndsByItself) {
    const Future<> done = startGain();
    advance(1.6);
    shot("skill-levelup");
    EXPECT_TRUE(phone().shows("【ボーナス】"));
    // The count may take up to five seconds to reach its final number.
    ASSERT_TRUE(phone().waitUntil([] { return phone().shows("10 / 40"); }, 5));
    advance(0.5);
    // The result stays readable for a while after the count; the task is still running here and
    // then ends within another half second, with no tap.
    EXPECT_FALSE(done.isCompleted() || phone().shows("【ボーナス】"));
    finish(done, 0.5);
    EXPECT_THAT(shownLevels, testing::ElementsAre(3, 4));
    EXPECT_FALSE(OSoundManager::instance().currentBgm());
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

TEST_F(SkillGainTest, TheLevelWindowShowsWhatTheClipCheers) {
    const Future<> done = startGain();
    SkillLevelWindow* window = find<SkillLevelWindow>();
    std::vector<std::string> shownWithClip;
    // The texts are read inside the signal, so they must already show the new level with its count
    // at 0 when the clip is announced. The lambda holds references to locals, and finish(done)
    // below outlasts the last signal.
    window->sigShowLevelupClip.add(&owner, [&](int) {
        shownWithClip.push_back("スキルレベル " + window->tfLevel->text() + ", " + window->tfExp->text());
    });
    finish(done, 10);
    EXPECT_THAT(shownWithClip, testing::ElementsAre("スキルレベル 3, 0 / 30", "スキルレベル 4, 0 / 40"));
}

TEST_F(SkillGainTest, TapsHurryTheCountButSkipNoLevel) {
    const Future<> done = startGain();
    // The five taps take 0.3 seconds and finish allows 0.4 more, so all is over by 1.35 seconds.
    // Untouched, the count still shows a level's bonus at 1.6.
    advance(0.65);
    for (int taps = 0; taps < 5; ++taps) {
        phone().tap({160, 100});
        advance(0.06);
    }
    finish(done, 0.4);
    EXPECT_THAT(shownLevels, testing::ElementsAre(3, 4));
}

TEST_F(SkillGainTest, ANewSkillIsAnnouncedByHowItCame) {
    const MemberPtr base = addCreature();
    const MemberPtr material = addMember("ポチ", JobHolder::DOG);
    base->knowledge = {material->job->id};
    // The arguments decide the wording. A 3 at the end gives the individuality its ＋2, and a
    // material makes the skill an inherited one. Only the characteristic part of each sentence is
    // compared.
    const std::pair<Ref<AnnounceSkillTask>, std::string> cases[] = {
        {make<ShowLearnSkillTask>(skill("HEAL"), true, assets, true, base), "レベルアップして\n「ヒール」を覚えました"},
        {make<ShowLearnSkillTask>(skill("BORN_VERSATILE"), false, assets, true, base, nullptr, nullptr, 3),
         "「多芸多才＋2」の個性にめざめた"},
        {make<ShowRareSkillTask>(skill("ATTACKER"), nullptr), "レアな特殊能力を持っていた！"},
        {make<ShowLearnSkillTask>(skill("RUSH"), true, assets, true, base, material),
         "から\n「ばくれつラッシュ」を引き継いだ"},
    };
    for (const auto& [task, text] : cases) {
        const Future<> done = task->start();
        advance(0.4);
        showsAll({text});
        shot("skill-learned");
        phone().tap("OK");
        finish(done);
    }
    EXPECT_EQ($o()->topLayer()->numChildren(), 0);
}

TEST_F(SkillGainTest, ABookSaysWhatItWouldDo) {
    const MemberPtr member = addCreature({"HEAL", "BORN_VERSATILE"});
    // Brings ATTACKER to its highest level, so that its book has nothing left to give.
    member->learnSkill(skill("ATTACKER"), 6);
    // Four outcomes of one panel: learn an individuality, refuse at the top level, learn a new
    // skill, add experience to a known one. Adding 2'000'000 to a book's id selects the ＋2
    // variant.
    const struct {
        int book;
        const char* message;
        bool hasLevel;
        bool isUsable;
    } cases[] = {
        {bookOf("BORN_VERSATILE") + 2'000'000, "を使って、\n多芸多才＋2を覚えますか？", false, true},
        {bookOf("ATTACKER"), "既に最高レベルに到達しているため\n", true, false},
        {bookOf("RUSH"), "を使って、\nばくれつラッシュを覚えますか？", false, true},
        {bookOf("HEAL"), "を使いますか？\nスキル経験値が+10されます。", true, true},
    };
    for (const auto& [book, message, hasLevel, isUsable] : cases) {
        const auto panel = $(make<ConfirmUseSkillBookDisplay>(member, $master().getItemInfoById(book)))
                               .pos(15, 65)
                               .addTo($o()->topLayer());
        // Whether this completes is the proof of use: the button is tapped in each case, but
        // sigUse may only follow where the book has an effect.
        const Future<> used = Futures::next(panel->sigUse);
        shot("skill-book");
        tap(panel->ShortOkButton_);
        EXPECT_THAT(panel->tfMessage->text(), testing::HasSubstr(message));
        // The level window is built only for ATTACKER and HEAL; otherwise the pointer is null.
        EXPECT_EQ(panel->skillLeveWin != nullptr, hasLevel) << message;
        EXPECT_EQ(used.isCompleted(), isUsable) << message;
        panel->removeFromParent();
    }
}

TEST_F(SkillGainTest, SeedsAreLimitedByTheStockAndByTheTopLevel) {
    const MemberPtr member = addCreature({"DANGER_SENSE"});  // Three points from its top level.
    const auto openWith = [&](int moreSeeds) {
        // Adds to the stock instead of setting it: the first call makes 2 seeds, the second 2 + 18
        // = 20. The previous panel is removed, so taps by text find only the new one.
        record().addItem(seedOf("DANGER_SENSE"), moreSeeds);
        $o()->topLayer()->removeChildren();
        return $(make<ConfirmUseSkillSeedDisplay>(member,
                                                  $master().getItemInfoById<ItemInfoSeed>(seedOf("DANGER_SENSE"))))
            .pos(12, 35)
            .addTo($o()->topLayer());
    };
    auto panel = openWith(2);
    // Brings the number down to 0, for which the use is refused with a message.
    tap(panel->MinusButton_);
    phone().tap("使用する");
    EXPECT_TRUE(phone().shows("使用する個数を指定してください"));
    // From 0 the first two pushes count and the third meets the stock of 2. Two seeds give +20:
    // one point fills level 1 and the other shows as 10 / 20 in level 2.
    for (int push = 0; push < 3; ++push) tap(panel->PlusButton_);
    showsAll({"2個しか持っていません。", "スキル経験値 +20", "10 / 20"});
    advance(2);
    shot("skill-seeds");

    panel = openWith(18);
    // Twenty seeds are in stock, so now the level sets the limit. The skill needs three points,
    // and further pushes leave the number at 3.
    for (int push = 0; push < 4; ++push) tap(panel->PlusButton_);
    showsAll({"これ以上、使っても効果はありません。", "MAX"});
    const Future<> used = Futures::next(panel->sigUse);
    phone().tap("使用する");
    EXPECT_TRUE(used.isCompleted());
    EXPECT_EQ(panel->useNum, 3);
}

TEST_F(SkillGainTest, ABookBecomesThreeSeedsAndTheAnswerComesBeforeTheWindowHasLeft) {
    record().addItem(bookOf("RUSH"), 1);
    record().addItem(seedOf("RUSH"), 2);
    // The second pass depends on the first, which has used up the only book. It must answer false
    // and leave the seeds at 2 + 3 = 5.
    for (const bool isHeld : {true, false}) {
        const auto exchanged = make<ShowConfirmBookToSeedWinTask>(bookOf("RUSH"), $o()->topLayer())->start();
        advance(0.7);
        if (isHeld) shot("book-to-seeds");
        phone().tap("交換する");
        // Read right after the tap, with no time passed: the answer is due while the window is
        // still on the screen.
        EXPECT_EQ(exchanged.value(), isHeld);
        EXPECT_TRUE(find<ConfirmBookToSeedWin>());
        showsAll({isHeld ? "を種3個と交換しました" : "を持っていません"});
        EXPECT_EQ(record().getItemNum(bookOf("RUSH")), 0);
        EXPECT_EQ(record().getItemNum(seedOf("RUSH")), 5);
        // Time for the window to leave, so the next pass starts with an empty layer.
        advance(3);
        EXPECT_EQ($o()->topLayer()->numChildren(), 0);
    }
}

}  // namespace game
