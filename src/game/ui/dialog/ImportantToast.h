#pragma once

#include "game/display/Kit.h"
#include "game/view/ui/Pieces.h"

namespace game {

/// A black bar with a line of text, which removes itself.
class ImportantToast : public Sprite {
public:
    ImportantToast(const std::string& text, double seconds) {
        quad_explain_bg = $quad(290, 25, 0x000000).alpha(216.0 / 255).addTo(this);
        tfExplain = $label(text, 288, 32, 12).center().addTo(this);
        // The builder keeps to whole units; the box is the layout's own.
        tfExplain->setPosition(1, 2.25);
        tfExplain->setWidth(288.5);
        tfExplain->setHeight(32.5);
        Futures::delayed(seconds).then(this, [this] { removeFromParent(); });
    }

    Ref<Quad> quad_explain_bg;
    Ref<TextField> tfExplain;
};

}  // namespace game
