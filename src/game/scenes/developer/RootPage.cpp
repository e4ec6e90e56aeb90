/*
 * Builds the root list of a developer menu and hands it out as a scene. The rows are computed when
 * the scene is constructed, from the current user record, the stage state and the achievement
 * service. A row either acts at once, steps a number, or passes a page-building function to
 * pageRow. Rows that do not apply are left blank and dropped before the list is returned.
 */
#include "game/display/Kit.h"
#include "game/model/equipment/ItemInfoEquip.h"
#include "game/model/flag/Progress.h"
#include "game/model/item/ItemInfoUse.h"
#include "game/model/stage/StageState.h"
#include "game/phone/RateUtil.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/developer/DebugPages.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/service/achievement/AchievementService.h"
#include "game/service/debug/DebugService.h"
#include "orvel/ad/RewardVideoManager.h"
#include "platform/core/Log.h"

namespace game {
namespace {

// Takes no arguments, so an instantiation such as itemsOfKind<ItemInfoUse> can itself be passed to
// pageRow as the builder of a page.
template <class Kind>
DebugRows itemsOfKind() {
    DebugRows rows;
    for (const Kind* item : $master().getItemsByType<Kind>()) rows.push_back(itemRow(*item));
    return rows;
}

void showRewardVideo() {
    RewardVideo* player = RewardVideoManager::instance().getNextRewardVideo();
    if (!player) return Log::debug("No network has a reward video");
    player->play();
}

void drawLuckyEffect() {
    const int effect = $userData().lucky();
    // NO_LUCKY is ruled out before the lookup, so a draw without an effect shows no toast.
    if (effect != LuckyEffects::NO_LUCKY) Toast::show(LuckyEffects::DISPLAY_TEXTS.at(effect), 3);
}

void askForReview() {
    // The dialog is the fallback for when requestReview returns false.
    if (!RateUtil::requestReview()) RateUtil::showRateDialog();
}

DebugRows rootRows() {
    constexpr int RICHEST = 10'000'000;
    UserData& record = UserData::current();
    // May be null, so the local flags row tests the pointer before it looks at the map event.
    const StageState* stage = Progress::stageState();
    const auto onlyIf = [](bool isShown, DebugRow row) { return isShown ? row : DebugRow{}; };
    // The stepper callbacks hold a reference to the record and run after this function has
    // returned, so the record must outlive the page. Gold is set outright, but crystals are passed
    // on as a difference: going from 300 to 400 calls addFreeCrystal(100).
    DebugRows rows{
        {"スナップショット保存", [] { DebugService::current().uploadUserData(); }},
        {"スナップショット読み込み", DebugPages::openSnapshots},
        pageRow("グローバルフラグ", DebugPages::globalFlags),
        pageRow("引き継ぎ関連", DebugPages::handOver),
        onlyIf(stage && stage->mapEvent, pageRow("ローカルフラグ", DebugPages::localFlags)),
        stepperRow("ゴールド(+10000)", {record.money(), RICHEST, 10'000},
                   [&record](int gold) { record.setMoney(gold); }),
        stepperRow("クリスタル(+100)", {record.crystal(), RICHEST, 100},
                   [&record](int crystals) { record.addFreeCrystal(crystals - record.crystal()); }),
        pageRow("メンバー", DebugPages::members),
        pageRow("ヒトガタ追加", DebugPages::addHitogata),
        {"日替わり販売確認", DebugPages::openDailySales},
        pageRow("宝箱", DebugPages::treasureBoxes),
        pageRow("AppLovin", DebugPages::appLovinVideo),
        pageRow("AdMob Reward", DebugPages::admobVideo),
        pageRow("Share", DebugPages::share),
        pageRow("道具", itemsOfKind<ItemInfoUse>),
        pageRow("武器", itemsOfKind<ItemInfoWeapon>),
        pageRow("鎧", itemsOfKind<ItemInfoArmor>),
        pageRow("盾", itemsOfKind<ItemInfoShield>),
        pageRow("アクセサリ", itemsOfKind<ItemInfoAccessary>),
        pageRow("通知", DebugPages::notifications),
        {"Show Reward Video", showRewardVideo},
        {"ラッキー効果", drawLuckyEffect},
        onlyIf($achievement().isSupported(), pageRow("実績", DebugPages::achievements)),
        {"レビュー", askForReview},
    };
    // An initializer list cannot leave an element out, so onlyIf puts a blank row in its place.
    // Any row with an empty label would vanish here too.
    std::erase_if(rows, [](const DebugRow& row) { return row.label.empty(); });
    return rows;
}

}  // namespace

class VelquinDebugScene : public DebugScene {
public:
    VelquinDebugScene() : DebugScene(rootRows()) {}
};

Scenes::Provider Scenes::developerMenu() {
    return SceneProvider::fromClass<VelquinDebugScene>();
}

}  // namespace game
