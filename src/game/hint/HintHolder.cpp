/*
 * Holds the hint table and answers queries on it. The lists all go through listedHints(), which
 * drops entries that the story has not reached and then applies the query's own test, keeping
 * table order. Named hints are references into the table, found by their page function, apart from
 * three that stand alone. Results are pointers to static entries, so nobody has to free them.
 */
#include "game/hint/HintHolder.h"

#include "game/display/text/BitmapFontChecker.h"
#include "game/hint/pages/HintContentAreas.h"
#include "game/model/flag/FlagId.h"
#include "game/model/item/CrystalBall.h"
#include "platform/core/Log.h"

namespace game {

namespace {

using namespace FlagId;
using Area2 = HintContentArea2;
using Area3 = HintContentArea3;
using Area4 = HintContentArea4;
using Area5 = HintContentArea5;
using Area6 = HintContentArea6;
using Area7 = HintContentArea7;

// Title, page, unlock flag, the flag and the cleared stage that list it, and its spots.
const Hint HINTS[] = {
    {"7-12魔王城1F 攻略ヒント", Area7::stage7_12_1f, 498, 0, 135, {136}},
    {"7-12魔王城2F 攻略ヒント", Area7::stage7_12_2f, 496, 0, 135, {136}},
    {"7-12魔王城3F 攻略ヒント", Area7::stage7_12_3f, 495, 0, 135, {136}},
    {"7-12魔王城4F 攻略ヒント", Area7::stage7_12_4f, 494, 0, 135, {136}},
    {"7-12魔王 攻略ヒント", Area7::stage7_12maou, 493, 0, 135, {136}},
    {"7-11魔王の森 攻略ヒント", Area7::stage7_11, 492, 0, 134, {135}},
    {"7-10魔王の谷その2 攻略ヒント", Area7::stage7_10, 491, 0, 133, {134}},
    {"7-7、7-8絶望の森 攻略ヒント", Area7::stage7_7_7_8, 490, 0, 130, {131, 132}},
    {"虹の玉のおすすめジョブ", Area7::ball5, 489, 0, 128},
    {"7-5、7-6悪魔の道 攻略ヒント", Area7::stage7_5_7_6, 488, 0, 128, {129, 130}},
    {"7-4別れの森 攻略ヒント", Area7::stage7_4, 487, 0, 127, {128}},
    {"超上級ジョブを目指そう！",
     Area7::evolution,
     486,
     0,
     113,
     {125, 126, 127, 128, 129, 130, 131, 132, 134, 135, 136}},
    {"7-1〜7-3不毛の砂地 攻略ヒント", Area7::stage7_1_7_3, 485, 0, 113, {125, 126, 127}},
    {"6-8ビャッコ 攻略ヒント", Area6::byakko, 484, 0, 112, {113}},
    {"6-8ビャッコ城 攻略ヒント", Area6::stage6_8, 483, 0, 112, {113}},
    {"6-6〜6-7砂の迷路 攻略ヒント", Area6::stage6_6_6_7, 482, 0, 110, {111, 112}},
    {"6-3〜6-5ビャッコ城への道 攻略ヒント", Area6::stage6_3_6_5, 481, CLEAR_SPOT_RAGADAN, 107, {108, 109, 110}},
    {"ラガダーン 攻略ヒント", Area6::ragadan, 480, 0, 107, {}, "town6_ragadan.event"},
    {"火の玉のおすすめジョブ", Area6::ball4, 479, 0, 51},
    {"5-11スザク 攻略ヒント", Area5::suzaku, 478, DONE_PLUCK_PIRUKE, 50, {51}},
    {"5-11スザク城 攻略ヒント", Area5::stage5_11, 477, DONE_YURUBE_HELP, 50, {51}},
    {"ぺけろんを救出するには？", Area5::pirukeTasuke, 476, DONE_YURUBE_HELP, 50, {51}},
    {"5-7、5-8炎熱砂漠 攻略ヒント", Area5::stage5_7_5_8dessert, 475, 0, 46, {47, 48}},
    {"モンスティルに入るには？", Area5::monstil, 474, 0, 45, {}, "town5_monstil.event"},
    {"5-3〜5-5迷路の森 攻略ヒント", Area5::stage5_3_5_5forest, 473, 0, 42, {43, 44, 45}},
    {"進化転職をして上級ジョブを目指そう", Area5::evolution, 472, 0, 33, {43, 44, 45, 47, 48}},
    {"土の玉のおすすめジョブ", Area5::ball3, 471, 0, 33},
    {"4-12セイリュウ 攻略ヒント", Area4::stage4_12seiryu, 470, 0, 32, {33}},
    {"4-8、4-9毒の森 攻略ヒント", Area4::stage4_8_4_9forest, 469, 0, 27, {29, 30}},
    {"4-6、4-7ケーウのビーチ 攻略ヒント", Area4::stage4_6_4_7beach, 468, 0, 28, {26, 27}},
    {"4-5海底洞くつ 攻略ヒント", Area4::stage4_5cave, 467, ENABLE_ROOT_4_5, 1, {28}},
    {"ケーウの町から先に進むには？", Area4::rude, 466, DONE_RUDE_METAL_INTRO, 1, {}, "town4_rude_lv1.event"},
    {"4-3、4-4 攻略ヒント", Area4::stage4_3_and_4_4, 465, 0, 23, {24, 25}},
    {"水の玉のおすすめジョブ", Area4::ball2, 464, 0, 21},
    {"3-9ゲンブ 攻略ヒント", Area3::stage3_9genbu, 463, 0, 19, {21}},
    {"3-7砂漠の洞くつ 攻略ヒント", Area3::stage3_7cave, 462, 0, 18, {20}},
    {"3-5、3-6大砂漠 攻略ヒント", Area3::stage3_5_and_3_6desert, 461, 0, 16, {17, 18}},
    {"3-4ジョシュー城 攻略ヒント", Area3::stage3_4castle, 460, 0, 15, {16}},
    {"タダンの落盤した岩をどかすには？", Area3::tadanRock, 459, CLEAR_SPOT_TADAN, 1, {}, "town3_tadan_1f.event"},
    {"ぴるけレベルを上げよう！", Area3::pirukeLevel, 458, CLEAR_SPOT_TADAN, 1},
    {"属性ダンジョンで魔法を鍛えよう！", Area3::attributeDungeon, 457, 0, 13},
    {"風の玉のおすすめジョブ", Area3::ball1, DONE_TUTORIAL_BALL1, 0, 12},
    {"2-7バイオニックタマ 攻略ヒント", Area2::stage2_7bionic_tama, 455, 0, 10, {12}},
    {"2-6山麓の森 攻略ヒント", Area2::stage2_6forest, 454, 0, 11, {10}},
    {"2-5山の洞くつ 攻略ヒント", Area2::stage2_5cave, 453, 0, 9, {11}},
    {"序盤のおすすめジョブ", Area2::ball0, 452, 0, 1},
    {"名前と誕生するヒトガタについて", Area2::hintName, 497, 0, 1},
    {"ゴールドを稼ぐ方法", Area2::earnGold, 451, 0, 1},
    {"スキルを鍛えよう！", Area2::strengthenSkill, 450, 0, 1},
};

// The page must be in HINTS: the result is dereferenced without a check for the end. If two
// entries shared a page, the first would be found.
const Hint& entryOf(HintPage (*page)()) {
    return *std::ranges::find(HINTS, page, &Hint::contentCreateFunction);
}

// Being listed is checked before `passes`, so a query never sees an entry whose flag or cleared
// stage is still missing.
HintList listedHints(const std::function<bool(const Hint&)>& passes) {
    HintList found;
    for (const Hint& hint : HINTS)
        if (hint.isListed() && passes(hint)) found.push_back(&hint);
    return found;
}

}  // namespace

// These lookups run during static initialisation and read HINTS, so the table has to stay above
// them in the same file.
const Hint& HintHolder::PLUCK_PIRUKE_HINT = entryOf(Area5::pirukeTasuke);
const Hint& HintHolder::EVOLUTION_HINT = entryOf(Area5::evolution);
const Hint& HintHolder::BALL_INOTI = entryOf(Area2::ball0);
const Hint& HintHolder::BALL_WIND = entryOf(Area3::ball1);
const Hint& HintHolder::BALL_WATER = entryOf(Area4::ball2);
const Hint& HintHolder::BALL_EARTH = entryOf(Area5::ball3);
const Hint& HintHolder::BALL_FIRE = entryOf(Area6::ball4);
const Hint& HintHolder::BALL_RAINBOW = entryOf(Area7::ball5);
// Kept out of HINTS, so no query returns it. Its unlock flag stays 0, which counts as on, so it
// opens without a video.
const Hint HintHolder::MONSTER_JOB{"オススメのモンスタージョブ", Area5::monsterJob};
const Hint HintHolder::GAMEOVER_HINT{"敵に勝てないときは…？", Area2::gameOver};
// Its page function stays null, so it must not be handed to HintUtil::showHint(), which would pass
// that null on to the window task.
const Hint HintHolder::MAXLEVEL_HINT{"レベルが上限に達したときは？"};

std::span<const Hint> HintHolder::all() {
    // The whole table, whatever the player's progress.
    return HINTS;
}

HintList HintHolder::getAvailableHints() {
    return listedHints([](const Hint&) { return true; });
}

HintList HintHolder::getSpotHints(const Spot& spot) {
    // For stage 136, six entries match: the five for 7-12, which need stage 135 cleared, and the
    // one on top-level jobs, which needs only stage 113. Entries without spots, such as those
    // about the balls, never appear here.
    return listedHints([&spot](const Hint& hint) { return hint.checkTargetSpot(spot); });
}

HintList HintHolder::getLockedHints() {
    return listedHints(std::not_fn(&Hint::isUnlocked));
}

HintList HintHolder::getAvailableLockedHints() {
    // Keeps the entries whose unlock flag is on. Together with getLockedHints() it splits the
    // listed hints into two lists that do not overlap.
    return listedHints(&Hint::isUnlocked);
}

const Hint* HintHolder::getBallHint(int itemId) {
    // The index is the ball id, so the order matters: id 0 gives BALL_INOTI and id 2 gives
    // BALL_WATER. A new ball needs an entry here, as CrystalBall::totalNum must not exceed the
    // length of this array.
    const std::array byBall{&BALL_INOTI, &BALL_WIND, &BALL_WATER, &BALL_EARTH, &BALL_FIRE, &BALL_RAINBOW};
    const int ball = CrystalBall::getBallId(itemId);
    return ball >= 0 && ball < CrystalBall::totalNum ? byBall[ball] : nullptr;
}

const Hint*& HintHolder::hintWhenSceneActive() {
    // A type of its own gives this pointer its own shared slot. It is returned by reference so
    // that callers can both set and clear it.
    struct Pending {
        const Hint* hint = nullptr;
    };
    return single<Pending>().hint;
}

void HintHolder::checkAllHintText() {
    // A page checks its texts while it is being described, so none is waited for.
    for (const Hint& hint : HINTS) hint.contentCreateFunction();
    // Called separately because the loop covers only the table.
    GAMEOVER_HINT.contentCreateFunction();
    // The set is shared, so characters found by earlier checks are listed too.
    Log::warning("characters of the hints that the standard font lacks: {}", BitmapFontChecker::dump());
}

}  // namespace game
