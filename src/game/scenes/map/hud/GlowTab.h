#pragma once

#include "game/view/ui/Pieces.h"
#include "kestrun/display/tab/TabButtonGroup.h"

namespace game {

/// A tab that glows, and whose label turns yellow, while it is the active one.
class GlowTab : public TabButton {
public:
    static constexpr double WIDTH = 60;
    static constexpr double HEIGHT = 28;

    /// The icon may be null.
    GlowTab(const std::string& text, double fontSize, TexturePtr icon = nullptr);

protected:
    void renderAtActive() override { render(true); }
    void renderAtDeactive() override { render(false); }

private:
    void render(bool active);

    Ref<Image> _glow;
    Ref<TextField> _label;
};

/// Two tabs on a dark strip, whose lower edge belongs behind the window that they stand on.
class TabPair : public Sprite {
public:
    TabPair(Ref<GlowTab> left, Ref<GlowTab> right, bool isRightActive = false);

    /// After a tap; true for the right one.
    Signal<bool> sigChange;

private:
    TabButtonGroup _group;
};

}  // namespace game
