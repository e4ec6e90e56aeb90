#pragma once

#include "game/scenes/home/AlarmRoller.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/Headers.h"

namespace game {

/// What stands in the upper corners of the home room: the picture book, the treasure boxes and the lucky bonus.
class RoomSideButtons : public Sprite {
public:
    RoomSideButtons();

    /// After they have been hidden. The treasure-box button comes back only if there are boxes.
    void show();
    void refreshTreasureBoxBadge();
    /// The running effect's text takes the place of the lucky button.
    void showLuckyBonusText();
    void stopRollers();

    Ref<ZukanButton> zukanButton;
    Ref<ImageButton> treasureBoxButton;
    // Each is null while it is not shown.
    Ref<Badge> treasureBoxBadge;
    Ref<ImageButton> luckyBonusButton;
    Ref<DisplayObject> luckyBonusText;

private:
    void refreshZukanButton();
    void addTreasureBoxButton();
    void addLuckyBonusButton();
    void removeLuckyBonusButton();
    /// It turns about its centre.
    Ref<ImageButton> addRoundButton(TexturePtr icon, double x, double y);
    Ref<AlarmRoller> startRolling(DisplayObject* button);
    Future<> onPushTreasureBox();
    Future<> onPushLuckyBonus();

    Ref<AlarmRoller> _treasureBoxButtonRoller;
    Ref<AlarmRoller> _luckyButtonRoller;
};

}  // namespace game
