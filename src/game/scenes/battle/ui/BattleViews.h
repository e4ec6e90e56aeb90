#pragma once

#include "game/model/util/DisplayStringUtil.h"
#include "game/ui/Ui.h"
#include "game/view/party/StatusComponentView.h"

namespace game {

/// The five commands of a turn.
class BattleActionButtons : public Sprite {
public:
    BattleActionButtons();

    Ref<TextButton> BattleStartButton_;
    /// Automatic battle.
    Ref<TextButton> BattleStatusButton_;
    Ref<TextButton> BattleEscapeButton_;
    Ref<TextButton> ItemButton_;
    Ref<TextButton> BattleMenuButton_;
};

/// "戦う"; the developers' battle runner starts with it too.
class BattleStartButton : public TextButton {
public:
    BattleStartButton();
};

/// The battle screen in front of the battlefield, before it has been fitted to the screen's height.
class NWBattleSceneView : public Sprite {
public:
    const Ref<StatusComponentView> StatusComponentView_ = addChild(make<StatusComponentView>());
    const Ref<Scale9Image> battle_message_bg =
        $slice(Atlas_component_new::battle_message_bg0000(), 320, 120).y(7.85).untouchable().addTo(this);
    /// Its first line just clears the bar with the turn's number.
    const Ref<TextField> tfMessage = $($label("", 300, 204, 12).toTextField()).pos(9.5, 20).addTo(this);
    const Ref<BattleActionButtons> BattleActionButtons_ = addChild(make<BattleActionButtons>());
};

/// Covers the status panel and the cards while a skill waits for its target or its confirmation.
class TargetStepPanel : public Sprite {
    const Ref<Quad> _backdrop = $quad(320, 180, 0x000000).y(-20).alpha(0.8).addTo(this);
};

class SelectTargetPanel : public TargetStepPanel {
    const Ref<Quad> _behindMessage = $quad(320, 12, 0x000000).y(-32).alpha(0.8).untouchable().addTo(this);

public:
    const Ref<ReturnButton> btnReturn = $(make<ReturnButtonFix>()).pos(9.575, 100).addTo(this);
    const Ref<TextField> tfMessage = $label("", 320, 20, 13).center().autoScale().y(-30).addTo(this);
};

class ConfirmPanel : public TargetStepPanel {
public:
    const Ref<TextField> tfMessage = $label("", 320, 20, 13).center().autoScale().y(77).addTo(this);
    const Ref<SmallTextButton> noButton = $(make<SmallTextButton>()).pos(68, 102).addTo(this);
    const Ref<SmallTextButton> yesButton = $(make<SmallTextButton>()).pos(168.45, 102).addTo(this);
};

class BattleSpeedButton : public ExSpriteButton {
public:
    BattleSpeedButton();

    void showFactor(double factor) { tfSpeed->setText("×" + DisplayStringUtil::realNumber(factor)); }

    Ref<TextField> tfSpeed;
};

/// Slides in at the top left as a turn begins.
class TurnNumBar : public Sprite {
public:
    const Ref<Quad> quad_bg = $quad(84, 8.5, 0x5529E4).y(8).untouchable().addTo(this);
    const Ref<TextField> tfText = $label("99ターンめ", 90, 28, 12).color(0xFFFF00).pos(3, -2).addTo(this);

    TurnNumBar() {
        // The builder keeps to whole units; the box is the layout's own.
        tfText->setPosition(2.95, -2);
        tfText->setWidth(90.8);
    }
};

}  // namespace game
