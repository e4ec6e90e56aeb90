#pragma once

#include "game/model/event/Treasure.h"
#include "game/model/item/Item.h"
#include "game/view/item/ItemGridWindow.h"

namespace game {

/// Something found in a stage: an item that an enemy dropped, or a treasure of the map.
using FoundThing = std::variant<ItemPtr, Treasure>;

// After a defeat the player takes one find home. These windows only report; their host moves and removes them.

class SimpleItemButton : public SpriteButtonES {
public:
    const Ref<Scale9Image> action_button_bg_gray = $face(ButtonFace::GRAY, 130, 30).addTo(upSprite());
    const Ref<Quad> quad_q = $area(140, 40).pos(-5, -5).addTo(upSprite());
};

/// 310 by 410.
class PickItemWindow : public ItemGridWindow {
public:
    explicit PickItemWindow(const std::vector<FoundThing>& choices, const std::optional<std::string>& title = {});

    Signal<const FoundThing&> sigChoiced;
};

class ConfirmItemWindow : public FramedWindow {
public:
    static constexpr int WIDTH = 255;
    static constexpr int HEIGHT = 175;

    explicit ConfirmItemWindow(const FoundThing& choice, const std::optional<std::string>& title = {});

    double height() const override { return HEIGHT; }

    Ref<TextField> tfName;
    Ref<TextField> tfNum;
    const Ref<MiniButtonCancel2> MiniButtonCancel2_ = make<MiniButtonCancel2>();
    const Ref<ShortOkButton2> ShortOkButton2_ = make<ShortOkButton2>();
    Signal<> sigOk;
    Signal<> sigCancel;
};

}  // namespace game
