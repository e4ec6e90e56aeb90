/*
 * Builds menu rows for development, each a label with an action on the current player record, the
 * shop or the debug switches. cheatEntries() gives nothing while all three switches are off. Any
 * one of them brings the basic rows, and RAPID_PLAY adds the second group.
 */
#include "game/scenes/menu/CheatEntries.h"

#include "game/model/DebugConfig.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/progress/LuckyEffects.h"
#include "game/model/record/UserData.h"
#include "game/service/UserDataService.h"
#include "game/service/shop/ShopService.h"
#include "game/ui/Ui.h"
#include "game/ui/notice/NoticeManager.h"

namespace game {
namespace {

// The record is looked up at the push, not when the row is built. The row keeps the bare `toast`
// pointer, so pass a string literal; `change` is a plain function pointer, so its lambda cannot
// capture.
MenuEntry cheat(const char* label, const char* toast, void (*change)(UserData&)) {
    return {label, [=](TextButtonES&) {
                change(UserData::current());
                Toast::show(toast, 1.3);
            }};
}

/// Every lucky bonus runs for good.
void makeLuckForever(TextButtonES&) {
    for (int effect = 0; effect < LuckyEffects::COUNT; ++effect) $userData().setInfinityExpire(effect);
}

void addBalls(TextButtonES&) {
    UserData& record = UserData::current();
    // `unlockCrystalBall` is itself the index of the last ball to add, hence `<=`: a value of 2
    // gives five each of balls 0, 1 and 2.
    for (int ball = 0; ball <= record.unlockCrystalBall; ++ball) record.addItem(CrystalBall::getItemId(ball), 5);
    Toast::show(CrystalBall::getItemInfo(record.unlockCrystalBall)->name + "までの玉を5個ずつ追加しました", 1.6);
}

void addSoulExp(TextButtonES&) {
    UserData::current().addExp(10'000);
    Toast::show("経験値を追加しました", 1);
    NoticeManager::startNotice();
}

std::string enemySwitchLabel() {
    // Negated because the switch says "ignore" and the label says "appear": it reads true while
    // enemies come.
    return fmt::format("敵出現: {}", !DebugConfig::current().ignoreBattleEvent);
}

void switchEnemies(TextButtonES& button) {
    // A reference, so the flip below changes the shared configuration, and the label is then made
    // from the new value.
    bool& ignores = DebugConfig::current().ignoreBattleEvent;
    ignores = !ignores;
    button.tfLabel->setText(enemySwitchLabel());
    Toast::show(ignores ? "敵が出現しなくなりました。" : "敵が出現するようになりました。", 1);
}

}  // namespace

std::vector<MenuEntry> cheatEntries() {
    const DebugConfig& switches = DebugConfig::current();
    if (!switches.development && !switches.showDebugButton && !DebugConfig::RAPID_PLAY) return {};
    std::vector<MenuEntry> entries{
        cheat("ショップ入れ替え", "ショップを入れ替えました",
              [](UserData&) { $shop().getProducts(/*forceRenewal=*/true); }),
        cheat("スタミナ回復", "スタミナ回復しました", [](UserData& record) { record.addStamina(100); }),
        {"ラッキー効果永久", makeLuckForever},
    };
    // The enemy row gets its label when the list is built; after a push, switchEnemies() rewrites
    // it on the button.
    const MenuEntry rapidPlay[] = {
        cheat("ゴールド+100万", "ゴールド追加しました", [](UserData& record) { record.addMoney(1'000'000); }),
        cheat("クリスタル+1万", "クリスタル追加しました", [](UserData& record) { record.addFreeCrystal(10'000); }),
        {"入手可能な玉を+5", addBalls},
        {"経験値+10000", addSoulExp},
        {enemySwitchLabel(), switchEnemies},
    };
    if (DebugConfig::RAPID_PLAY) std::ranges::copy(rapidPlay, std::back_inserter(entries));
    return entries;
}

}  // namespace game
