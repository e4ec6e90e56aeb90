/*
 * Builds the pages that explain game systems, some from fixed text and some from the player's
 * progress. For item drops, control goes from the item to the enemies carrying it, then to those
 * enemies' stages, and what lies in uncleared stages is held back. The ship and town page picks
 * its text from progress flags and the town level passed in. Progress is read at the moment of the
 * call, so a page built earlier does not follow later changes.
 */
#include "game/hint/pages/HintContentSystem.h"

#include "game/assets/Atlases.h"
#include "game/hint/layout/HintBuilder.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/flag/Progress.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/item/ItemUtil.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

// Uncleared stages are removed first, then the rest are put in order of their id. An empty result
// means that the enemy appears in no stage the player has cleared.
MasterService::StageList getClearStagesByEnemy(int enemyId) {
    MasterService::StageList stages = $master().getStagesByEnemy(enemyId);
    std::erase_if(stages, [](const Stage* stage) { return !Progress::hasCleared(stage->id); });
    std::ranges::stable_sort(stages, {}, &Stage::id);
    return stages;
}

// The limits are tested from the top down, so their order matters: 400 and up is high, 250 to 399
// normal, 90 to 249 low, and anything below 90 very low. A rate of 300 fails the first test and
// passes the second. An enemy with no entry for the item gets "なし".
std::string dropRateText(const EnemyInfo& enemy, const ItemInfo& item) {
    const auto drop = std::ranges::find(enemy.dropItems, item.id, &DropItem::itemInfoId);
    if (drop == enemy.dropItems.end()) return "なし";
    if (drop->rate >= 400) return "  高い";
    if (drop->rate >= 250) return "  普通";
    return drop->rate >= 90 ? "  低い" : "  かなり低い";
}

/// False when the player has met nobody who carries the item.
bool addCarriers(HintBuilder& page, const ItemInfo& item) {
    bool isAnyKnown = false;
    for (const EnemyInfo* enemy : ItemUtil::getDropItemEnemy(item)) {
        // The id is stored as text, while the lookups take a number. std::stoi throws if the text
        // does not start with one.
        const int enemyId = std::stoi(enemy->id);
        const MasterService::StageList stages = getClearStagesByEnemy(enemyId);
        // Skipping before anything is written keeps an enemy from being revealed early, and leaves
        // the result false if no other carrier qualifies.
        if (stages.empty()) continue;
        isAnyKnown = true;
        page.enemy(enemyId);
        page.text("【所持確率】", UiColors::CAPTION, 11).breakLine();
        page.text(dropRateText(*enemy, item), HintBuilder::WHITE, 10).spaceY(8);
        page.text("【出現ステージ】", UiColors::CAPTION, 11).breakLine();
        for (const Stage* stage : stages) page.text("  ・" + stage->name, HintBuilder::WHITE, 10).breakLine();
        page.spaceY(24);
    }
    return isAnyKnown;
}

void addTownLevelLine(HintBuilder& page, int townLevel) {
    page.text("現在の").text("町レベル", UiColors::STRONG_TEXT_COLOR).text("は");
    page.text(std::to_string(townLevel), UiColors::STRONG_TEXT_COLOR).text("です。");
}

// The branches run from the latest stage of the story to the earliest, because the first match
// wins. With the timber finished, the first text appears whatever the town level is; with neither
// flag on, level 4 gives the third text and level 2 the last. The current level is added just
// where the text asks the player to raise it.
void addShipProgress(HintBuilder& page, int townLevel) {
    if (Progress::isOn(FlagId::COMPLETE_TAIBOKU_EVENT)) {
        page.multilineText(
            "マストは届きました。あとは人手です。町をさらに復興させて町レベルを5にすると、ついに船が完成します。");
        addTownLevelLine(page.breakLine(), townLevel);
    } else if (Progress::isOn(FlagId::START_GETTING_TAIBOKU)) {
        page.multilineText("船のマストにする大木が必要です。町の南西にある森へ、取りに行きましょう。");
    } else if (townLevel >= 3) {
        page.multilineText("町レベルが3になり、船づくりが始まりました。ようすを見に行ってみましょう。");
    } else {
        page.multilineText(
            "いまの町には、船をつくる余裕がありません。町を復興させて、まずは町レベル3を目指してみましょう。");
        addTownLevelLine(page.breakLine(), townLevel);
    }
}

}  // namespace

// Stacks without item data are skipped without a caption. The list is taken as it comes, so an
// item that occurs twice gets two blocks, and an empty list gives a page with nothing added.
HintPage HintContentSystem::dropItemHint(const std::vector<Item>& items) {
    HintBuilder page;
    for (const Item& stack : items) {
        const ItemInfo* item = stack.itemInfo();
        if (!item) continue;
        page.caption(item->name + "をもっているモンスター");
        // addCarriers writes its findings as it goes and reports whether there were any, so the
        // fallback text can still follow directly under the caption.
        if (!addCarriers(page, *item)) {
            page.multilineText("このアイテムをもっているモンスターがいるステージは、まだクリアしていません。")
                .spaceY(8);
            page.multilineText("冒険を進めていけば、いずれそのステージにたどりつきます。");
        }
        page.spaceY(30);
    }
    return page.toContent();
}

// With five helpers named, turns 1 to 5 call them in order and turn 6 starts again with the first,
// as the text says.
HintPage HintContentSystem::explainSupporter() {
    HintBuilder page;
    page.caption("助っ人とは？");
    page.multilineText(
        "ゆるべぴるけが毎ターン、ヒトガタを1体呼び出します。呼ばれた助っ人は、攻撃や回復でパーティを助けてくれます。");
    page.spaceY(15).multilineText("助っ人は、ステージに入る前に指定しておく必要があります。");
    page.spaceY(8).multilineText(
        "指定できるのは5体まで。1ターンに1体ずつ順番に登場し、6ターン目からは1体目にもどります。");
    page.spaceY(24).caption("助っ人の指定方法は？").helpPicture("supporter").breakLine();
    return page.toContent();
}

HintPage HintContentSystem::explainDisassemble() {
    HintBuilder page;
    page.caption("分解とは？");
    page.multilineText(
        "レベルが最大になったヒトガタは、分解して「書」にできます。"
        "おぼえている魔法・技・特殊能力・個性のうち、どれが書になるかはランダムです。");
    page.spaceY(24).caption("「書」とは？");
    page.multilineText("使うと、そこに書かれたスキルや個性をヒトガタにおぼえさせることができます。");
    page.spaceY(24).caption("分解の費用").text("分解には費用がかかります。").breakLine().setGapV(0);
    // The two currencies are shown as icon and name within one running sentence. The vertical gap
    // was set to 0 just before for these lines and goes back to 4 once the sentence ends.
    page.image(Atlas_component_new::icon_crystal0000(), 1, 3, 14).text("クリスタル", UiColors::LIGHT_YELLOW).text("か");
    page.image(Atlas_component_new::icon_gold0000(), 1, 3, 14).text("ゴールド", UiColors::LIGHT_YELLOW);
    page.text("の、どちらか一方を").breakLine().text("消費します。").spaceY(8).setGapV(4);
    page.multilineText("クリスタルで分解すると、手に入るアイテムの数が2倍になります。");
    return page.toContent();
}

HintPage HintContentSystem::dailyShop() {
    HintBuilder page;
    page.caption("日替わり商品とは？");
    page.multilineText("ショップには、日ごとにちがう商品がならびます。入れ替えは、現実の時間で毎朝5時です。");
    page.spaceY(24).caption("販売価格について");
    // By this rule, an item priced at 100 costs 200 for the second purchase and 400 for the third,
    // until the goods change.
    page.multilineText("1回買うたびに、その商品の価格は2倍になります。商品が入れ替わると、価格も元にもどります。");
    page.spaceY(4).multilineText("ゴールドで買う商品と、クリスタルで買う商品があります。");
    page.spaceY(24).caption("ショップの行き方");
    page.multilineText("ケーウの町のお店のほか、画面の下の「ショップ」タブからも行けます。").breakLine();
    return page.helpPicture("shop_help").breakLine().toContent();
}

HintPage HintContentSystem::rudeLevelup(int townLevel) {
    HintBuilder page;
    _buildRudeHint(page, townLevel);
    return page.toContent();
}

// Adds to a page it is given and leaves finishing it to the caller, so the same sections can be
// placed on a longer page. Once the ship is complete, its section and the gap after it both drop
// out, and the page part starts with the town level.
void HintContentSystem::_buildRudeHint(HintBuilder& page, int townLevel) {
    if (!Progress::isOn(FlagId::COMPLETE_MAKING_SHIP)) {
        addShipProgress(page.caption("船をつくってもらうには？"), townLevel);
        page.spaceY(24);
    }
    page.caption("町レベルのあげ方");
    page.multilineText("ヒトガタを町におくると、町の経験値がたまります。いっぱいになると町レベルが上がります。");
    page.spaceY(24).caption("ヒトガタのおくり方").helpPicture("rude_help").breakLine();
}

HintPage HintContentSystem::buildStageItemHint() {
    HintBuilder page;
    page.caption("ステージにあるアイテム");
    page.multilineText("ステージには、あちこちにアイテムが落ちています。倒した敵が落とすこともあります。");
    page.spaceY(24).caption("ステージクリアで入手確定");
    page.multilineText(
        "拾ったアイテムや敵が落としたアイテムは、その場ではまだ持ち物に入りません。"
        "ステージをクリアして天界に持ち帰ったとき、はじめて自分のものになります。");
    page.spaceY(10).multilineText(
        "全員のHPが0になってゲームオーバーになると、そのステージで見つけたアイテムは失われます。"
        "帰るまでが冒険です。");
    return page.toContent();
}

// The member is dereferenced at once, so the pointer must not be null. A member without any
// knowledge still gets the caption and the explanation below it.
HintPage HintContentSystem::knowledge(const MemberPtr& member) {
    HintBuilder page;
    page.caption("もっている心得");
    for (const int jobId : member->knowledge) {
        // An id that matches no job is passed over. The whole chain, including its line break,
        // belongs to the condition, so no blank line is left behind.
        if (const Job* job = JobHolder::get(jobId))
            page.job(job, 24).text(job->displayName + "の心得", HintBuilder::WHITE, 12, 0, 6).breakLine();
    }
    page.spaceY(20).text("【心得とは？】", UiColors::LIGHT_YELLOW, 11).breakLine();
    page.multilineText(
        "強化合体のとき、ベースが素材のジョブの心得をもっていると、"
        "素材がおぼえている魔法・技・特殊能力をベースがおぼえることができます。",
        HintBuilder::WHITE, 11);
    return page.toContent();
}

HintPage HintContentSystem::pirukeHelp() {
    HintBuilder page;
    page.caption("ぺけろんの応援とは？");
    page.multilineText("ぺけろんが応援すると、勇者たちのHPがまとめて回復します。ピンチのときの味方です。");
    page.spaceY(18).caption("どうやったら応援できるの？");
    return page.helpPicture("piruke_help1").breakLine().helpPicture("piruke_help2").breakLine().toContent();
}

}  // namespace game
