#pragma once

#include <variant>

#include "game/display/anim/AnimHelper.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/treasure/TreasureBoxResult.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/treasure/TreasureBoxPanels.h"

namespace game {

/// Closed, or being unlocked.
using AnyTreasureBox = std::variant<TreasureBoxItemPtr, TreasureBoxPtr>;

/// One box: the ways to open it, or the creatures at work on it. Its times are those of the last refresh.
class TreasureBoxScene : public RpgVelquinBaseScene {
public:
    explicit TreasureBoxScene(const AnyTreasureBox& treasure);

    bool globalTabVisible() const override { return false; }
    bool globalHeaderVisible() const override { return true; }
    bool globalBgVisible() const override { return true; }
    Future<> load() override;
    void initialize() override;

private:
    const ItemInfoTreasureBox& itemInfo() const;
    int stageId() const;

    void addOpenButtons();
    void addUnlockingView();
    void addWorkers();
    void addBackButton();

    void onPushHitogataButton();
    Future<> startUnlock(MemberList workers);
    Future<> onPushAdMovieButton();
    Future<> onCancelLockingButton();
    void onPushMember();
    void showOpening(TreasureBoxResult result, int popSceneNum = 2);

    // Exactly one of the two is set.
    TreasureBoxItemPtr _treasureBoxItem;
    TreasureBoxPtr _treasureBox;

    Ref<AnimHelper> _anim;
    Ref<OpenTreasureButtons> _openButtons;
    Ref<nowLockingView> _unlockingView;
    Ref<DisplayObject> _returnButton;
};

}  // namespace game
