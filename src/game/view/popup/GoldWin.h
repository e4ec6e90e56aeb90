#pragma once

#include "game/model/record/UserData.h"
#include "game/ui/Ui.h"

namespace game {

/// The gold that the player has at this moment, in a frame that fits it.
class GoldWin : public FramedWindow {
public:
    GoldWin() : FramedWindow(125, 32) {
        tfAmount->setText(std::to_string(UserData::current().money()));
        window_bg->setWidth(tfAmount->x() + tfAmount->width() + PADDING);
    }

    const Ref<Image> icon_gold = $icon(Atlas_component_new::icon_gold0000(), 16).pos(10, 8).addTo(this);
    const Ref<TextField> tfAmount =
        $label("", 80, 32, 11).middle().autoSize(TextFieldAutoSize::HORIZONTAL).x(30).addTo(this);
};

}  // namespace game
