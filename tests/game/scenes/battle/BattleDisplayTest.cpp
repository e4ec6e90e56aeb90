/*
 * Checks what a battle puts on the screen: places, texts, names drawn as images, sounds, music and
 * level-ups. Most tests open a battle and drive one part of it directly, by a message, a result or
 * a list of steps, instead of playing a turn. Names and limits of the party are set before
 * openBattle, so that the scene is built with them. Where a single frame counts, the juggler's
 * speed is set to 1 first.
 */
#include "support/screens/BattleScreenTest.h"

#include "game/display/anim/ExAnimClip.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/stage/Stage.h"
#include "game/scenes/battle/BattleMessages.h"
#include "game/scenes/battle/result/ResultExpDisplay.h"
#include "game/scenes/battle/steps/BattleTaskBuilder.h"
#include "game/scenes/battle/steps/TaskCreator.h"
#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"
#include "game/service/LogService.h"
#include "game/service/UserDataService.h"
#include "game/ui/NameImageHolder.h"
#include "orvel/util/StringUtil.h"
#include "platform/display/Stage.h"
#include "platform/host/headless/ScreenText.h"
#include "support/Pictures.h"

namespace game {

namespace {

using BattleDisplayTest = BattleScreenTest;

// Three sprites 96 wide stand 104 apart, a gap of 8. The four widths add up to 285 and stand with
// gaps of 7. Three of 120 overlap by 10: the sprites keep their size and only the gap gives way.
TEST_F(BattleDisplayTest, ARowStaysCentredAndOnlyItsGapsShrink) {
    struct Row {
        std::vector<int> widths;
        bool isBack;
        std::vector<double> xs;
    };
    const Row rows[] = {
        {{96}, false, {160}},
        {{96, 96, 96}, false, {56, 160, 264}},
        {{60, 150, 45, 30}, false, {37, 149, 253.5, 298}},
        {{120, 120, 120}, false, {50, 160, 270}},
        {{96, 96}, true, {117.4, 203.4}},
    };
    const EnemyPtr slime = Enemy::createFromEnemyInfo($master().getEnemyById(2), 1);
    for (const auto& [widths, isBack, xs] : rows) {
        EnemySprites sprites;
        // The sprite is three times as wide as its texture. The division is of integers, so a new
        // width has to be a multiple of 3.
        for (const int width : widths) sprites.push_back(make<EnemySprite>(slime, Texture::fromColor(width / 3, 10)));
        const auto places =
            isBack ? Space::createEnemyPositions(sprites, 0.8, -32, 10) : Space::createEnemyPositions(sprites);
        for (std::size_t index = 0; index < xs.size(); ++index) EXPECT_NEAR(places.at(index).x, xs[index], 1e-9);
    }
}

TEST_F(BattleDisplayTest, TheBoxKeepsFiveLinesWithTheirNames) {
    openBattle({2});
    BattleMessage& box = *scene->ui->message;
    const TextField& field = *scene->ui->view->tfMessage;
    box.clear();
    box.add("member1の攻撃!!\n");
    box.add("member4とspecial\n");
    // The party has three members, so "member4" is no name and stays as text, and so does
    // "special" until a supporter's name is prepared. "member1" has given way to blanks under its
    // image.
    EXPECT_TRUE(field.text().ends_with("の攻撃!!\nmember4とspecial\n"));
    EXPECT_FALSE(field.text().starts_with("member1"));

    SpecialSupporterNameImageHolder::prepare("むかし");
    box.add("やあspecial\n");
    // These make six lines in all, so the first is pushed out.
    for (const char* line : {"4\n", "5\n", "6\n"}) box.add(line);
    // The image of member1 has to go with its line, which leaves that of the special supporter.
    ASSERT_EQ(box.nameImages.size(), 1u);
    EXPECT_NEAR(box.nameImages[0]->x() - field.x(), 27, 1e-9);
    // Its line was the third and is now the second, one line height of 21 down. An image that did
    // not move along with the text would be off by a line.
    EXPECT_NEAR(box.nameImages[0]->y() - field.y(), 21 + 3.15, 1e-9);
    EXPECT_TRUE(field.text().starts_with("member4"));
    // The log takes the name itself where the box has blanks.
    EXPECT_NE($log().getText().find("いちの攻撃!!"), std::string::npos);
}

TEST_F(BattleDisplayTest, TheLineGoesOnWhereANameEndsBeItOfLettersOrOfEmoji) {
    const char* const names[] = {"たろう", "🐦‍⬛", "🫨🩷🪼🫎"};
    for (std::size_t index = 0; index < party.size(); ++index) party[index]->displayName = names[index];
    openBattle({2});
    BattleMessage& box = *scene->ui->message;
    for (std::size_t index = 0; index < party.size(); ++index) {
        box.clear();
        box.add(fmt::format("member{}の攻撃!!\n", index + 1));
        const std::string& text = scene->ui->view->tfMessage->text();
        const std::string blanks = text.substr(0, text.find("の攻撃"));
        const double blanksWidth = 6 * StringUtil::getLengthIn2byteChar(blanks);
        // Brings the name's width to the measure of the blanks. They may differ by half a unit at
        // most, so the text neither runs into the name nor leaves a hole after it.
        const double nameWidth = NameImageHolder::lettersWidth(*NameImageHolder::getImage(party[index])) * 6 / 7;
        EXPECT_GE(blanksWidth, nameWidth - 0.5) << names[index];
        EXPECT_LE(blanksWidth, nameWidth + 0.5) << names[index];
    }
}

TEST_F(BattleDisplayTest, SeveralHitsShowTheirAverageAndAreLoggedOneByOne) {
    constexpr int FIRE_WALL = 10012;
    openBattle({2, 1, 3});
    ActionResult result(std::make_shared<Action>(party[0], skill(FIRE_WALL)));
    // The average leaves out the miss: 10 and 15 give 12.5, shown as 12, while counting the 0
    // would give 8.
    for (int index = 0; const int damage : {0, 10, 15}) {
        TargetResult& entry = result.targetResults.emplace_back(enemy(index++));
        entry.isHit = damage > 0;
        entry.hpDamage = damage;
    }
    result.containsMiss = true;

    const auto creator = make<TaskCreator>(scene);
    const auto executor = make<FutureTaskExecutor>();
    finish(executor->execute(creator->createActionResultTask(result)));
    EXPECT_TRUE(phone().shows("おおかみ 達に平均12のダメージ！"));
    EXPECT_TRUE($log().getText().ends_with("おおかみ に10のダメージ！\nコウモリ に15のダメージ！\n"));
    // Playing the result has taken the miss out of targetResults, yet targets() still gives all
    // three.
    EXPECT_EQ(result.targetResults.size(), 2u);
    EXPECT_EQ(result.targets().size(), 3u);
}

TEST_F(BattleDisplayTest, ABlinkForAStateThatStopsAnActionFindsItsSpriteWhenItIsDue) {
    const MemberPtr supporter = Member::create("すけ", JobHolder::SENSHI, 10);
    record().addMember(supporter, true, true);
    record().setSupporter(supporter, 0);
    openBattle({2});
    ActionResult result(std::make_shared<Action>(supporter, SkillHolder::ATTACK()));
    result.useResult = UseResult::STATE_SLEEP;
    const auto creator = make<TaskCreator>(scene);
    // Written while the supporter has no sprite yet. A step that looked the sprite up now, and not
    // when it runs, would miss it.
    TaskList steps = creator->createActionResultTask(result);

    // The slot's sprite takes the supporter on only after the list is written.
    BattleMemberSprite& slot = *scene->space->supporterSprite;
    finish(scene->space->addSupporter(supporter));
    // At a higher speed the blink could begin and end between two looks at the colour.
    $o()->juggler()->speed = 1;
    const auto executor = make<FutureTaskExecutor>();
    const Future<> shown = executor->execute(std::move(steps));
    const std::uint32_t sleepColor = infoOf(UseResult::STATE_SLEEP).relatedStateInfo->color;
    bool blinked = false;
    for (int frame = 0; frame < 600 && !shown.isCompleted(); ++frame) {
        phone().wait(Runtime::FRAME_SECONDS);
        // Remembers a match, as the colour is gone again by the end. The loop gives up after 600
        // frames.
        blinked |= slot.color() == sleepColor;
    }
    EXPECT_TRUE(blinked);
    EXPECT_TRUE(shown.isCompleted());
}

TEST_F(BattleDisplayTest, TheTurnBarsTextHasItsOwnBox) {
    openBattle({2});
    $o()->juggler()->speed = 1;
    scene->showTurnNum(12);
    phone().wait(0.6);
    const TextField& text = *find<TurnNumBar>()->tfText;
    EXPECT_EQ((std::array{text.x(), text.y(), text.width(), text.height()}), (std::array{2.95, -2.0, 90.8, 28.0}));
    EXPECT_EQ(text.text(), "12ターンめ");
    shot("battle-turn-bar");
}

TEST_F(BattleDisplayTest, TheTurnBarLeavesTheMarksOverANameInTheFirstLineInSight) {
    // The letter ễ carries two marks, one above the other, which reach higher than plain letters
    // do.
    party[0]->displayName = "Nguyễn";
    openBattle({2});
    BattleMessage& box = *scene->ui->message;
    box.clear();
    box.add("member1の攻撃!!\n");
    $o()->juggler()->speed = 1;
    scene->showTurnNum(1);
    phone().wait(0.6);  // the bar has come in and stays
    ASSERT_EQ(box.nameImages.size(), 1u);
    // Makes sure that bar and name really overlap. Otherwise nothing could be drawn over the name
    // and the next check would pass for nothing.
    ASSERT_TRUE(find<TurnNumBar>()->globalBounds().intersects(box.nameImages[0]->globalBounds()));
    EXPECT_THAT(drawnOver(*box.nameImages[0]), testing::IsEmpty());
    shot("battle-turn-bar-name");
}

TEST_F(BattleDisplayTest, HitsSoundAndShowByTheirWeight) {
    // With 100 HP at most, the damage equals the percentage that the sound is chosen by.
    party[0]->parameterWithEffects.maxHp = 100;
    TargetResult hit(party[0]);
    // The pairs sit on the borders: 70 is already huge and 69 still big, 15 is normal and 14
    // small.
    for (const auto& [damage, sound] :
         {std::pair{70, "huge"}, {69, "big"}, {40, "big"}, {15, "normal"}, {14, "small"}}) {
        hit.hpDamage = damage;
        EXPECT_EQ(BattleTaskBuilder::hitSoundFor({hit}), std::string("se_attack_") + sound);
    }
    // The size does not grow in proportion: 30 more add 3 to the size, but 300 more add only 9.
    for (const auto& [tolerance, size] : {std::pair{100, 32}, {130, 35}, {400, 41}, {0, 22}}) {
        hit.attributeTolerance = tolerance;
        EXPECT_EQ(RisingNumber(hit).fontSize(), size);
    }
}

TEST_F(BattleDisplayTest, TheUsualMusicGrowsWithTheMainStages) {
    for (const auto& [stage, music] : {std::pair{20, "bgm_battle"}, {43, "bgm_battle2"}, {125, "bgm_battle3"}}) {
        Stage played = *$master().getStageById(1);
        played.id = stage;
        // The record gets a plain pointer to a local that ends with this round, hence the reset to
        // null after the loop.
        record().currentStageState->stage = &played;
        EXPECT_EQ(BattleScene::chooseBgm("bgm_battle.mp3"), music);
        EXPECT_EQ(BattleScene::chooseBgm("bgm_strong_enemy.mp3"), "bgm_strong_enemy");
        // The tag outweighs the stage's number: even stage 125 is back to the usual music.
        played.tag = "daily";
        EXPECT_EQ(BattleScene::chooseBgm("bgm_battle"), "bgm_battle");
    }
    record().currentStageState->stage = nullptr;
}

TEST_F(BattleDisplayTest, EveryLevelIsAnnouncedAlsoOnTheWayToTheCap) {
    // Of the three, the first can rise by two levels, the second is dead, and the third is already
    // at its cap. The second gets no gauge, so beforeLevels has two entries and two gauges are
    // expected.
    party[0]->setMaxLevel(12);
    party[1]->isCertainlyDead = true;
    party[2]->setMaxLevel(10);
    openBattle({2});
    // Far more than two levels need, so the cap is what ends the climb.
    BattleResult result{.earnedExp = 1e6, .beforeLevels = {10, 10}};
    result.levelup = $userData().addExp(party[0], result.earnedExp);

    const auto display = scene->addChild(make<ResultExpDisplay>(scene->space, result));
    std::vector<int> announced;
    // Connected before start(), or the first level could be announced unheard. Both 11 and 12 have
    // to come, not just the last.
    display->sigLevelup.add([&](const LevelupResult& levelup) { announced.push_back(levelup.level); });
    finish(display->start());
    EXPECT_EQ(announced, (std::vector{11, 12}));
    EXPECT_TRUE(phone().shows("レベル 12"));
    EXPECT_EQ(findAll<GuageMemberExp>().size(), 2u);
}

TEST_F(BattleDisplayTest, TheLevelUpWordsStandClearOfTheGaugesLabel) {
    openBattle({2});
    BattleResult result{.earnedExp = 5000, .beforeLevels = {10, 10, 10}};
    result.levelup = $userData().addExp(party[0], result.earnedExp);
    ASSERT_FALSE(result.levelup.empty());
    const auto display = scene->addChild(make<ResultExpDisplay>(scene->space, result));
    display->start();

    ExAnimClip* fanfare = nullptr;
    // The fanfare is added some time after the start, so the children are searched again until it
    // turns up, for five seconds at most.
    ASSERT_TRUE(phone().waitUntil(
        [&] {
            for (int index = 0; index < display->numChildren() && !fanfare; ++index)
                fanfare = as<ExAnimClip>(display->getChildAt(index));
            return fanfare != nullptr;
        },
        5));
    fanfare->gotoAndStop(fanfare->totalFrames() - 1);  // where the words come to rest
    std::vector<Rectangle> layers;
    for (int index = 0; index < fanfare->numChildren(); ++index)
        if (const DisplayObject* layer = fanfare->getChildAt(index); layer->visible() && layer->alpha() > 0)
            layers.push_back(layer->globalBounds());
    ASSERT_FALSE(layers.empty());
    int labels = 0;
    for (const ScreenText& label : ScreenText::all()) {
        if (label.text != "EXP") continue;
        ++labels;
        for (const Rectangle& layer : layers) EXPECT_FALSE(layer.intersects(label.rect)) << label.rect.y;
    }
    // One label for each member's gauge. Without this count the loop would also pass if no label
    // were found.
    EXPECT_EQ(labels, 3);
}

TEST_F(BattleDisplayTest, TheMarkOfTheMemberToCommandTurnsTheLettersOfItsNameYellowButNotItsEmoji) {
    // What marking each name changes on the screen, in columns of pixels from the name's left edge.
    const struct {
        const char* name;
        bool lettersChange;
        bool leadingEmoji;
    } rows[] = {{"たろう", true, false}, {"🇯🇵", false, true}, {"👍🏽たろう", true, true}};
    for (std::size_t index = 0; index < party.size(); ++index) party[index]->displayName = rows[index].name;
    openBattle({2});
    for (std::size_t index = 0; index < party.size(); ++index) {
        StatusHeaderSet& slot = *scene->ui->headerStatus->statusSet.at(index);
        ASSERT_TRUE(slot.nameImage) << rows[index].name;
        const auto drawnName = [&] {
            const Bitmap screen = platform::Stage::current().drawToBitmap();
            // The stage is 320 units wide, so a screen of 640 pixels gives 2. Bounds are in units
            // and have to be scaled before cropping.
            const double scale = screen.width() / 320.0;
            const Rectangle box = slot.nameImage->globalBounds();
            return screen.cropped({box.x * scale, box.y * scale, box.width * scale, box.height * scale});
        };
        // Both pictures are taken of the same slot, switched off and then on, so what differs
        // between them comes from the mark alone.
        slot.deactive();
        const Bitmap plain = drawnName();
        slot.active();
        const Bitmap marked = drawnName();
        const auto changed = columnsThatDiffer(plain, marked);
        // A name of nothing but a flag must not change at all, so no range of columns is expected
        // for it.
        EXPECT_EQ(changed.has_value(), rows[index].lettersChange) << rows[index].name;
        // An emoji is an em of the name's 14 units, drawn at 0.68 on two pixels a unit.
        const double emojiPixels = rows[index].leadingEmoji ? 14 * 0.68 * 2 : 0;
        // 14 * 0.68 * 2 is 19.04, so after a leading emoji the first change may come at column
        // 17.04 or later. The 2 pixels allow for soft edges.
        if (changed) EXPECT_GE(changed->first, emojiPixels - 2) << rows[index].name;
        if (rows[index].leadingEmoji) continue;
        // A name of letters alone looks as it did under a yellow tint.
        slot.deactive();
        // The tint is put on the unmarked name and must give the same pixels as the mark did. It
        // is set back to white afterwards.
        slot.nameImage->setColor(0xFFFF00);
        EXPECT_EQ(drawnName(), marked) << rows[index].name;
        slot.nameImage->setColor(0xFFFFFF);
    }
}

}  // namespace

}  // namespace game
