/*
 * Builds a switch of two tabs. Each tab redraws its glow and label when it becomes active or
 * inactive, and the pair turns the group's change signal into a bool.
 */
#include "game/scenes/map/hud/GlowTab.h"

#include "game/assets/Atlases.h"

namespace game {

GlowTab::GlowTab(const std::string& text, double fontSize, TexturePtr icon) {
    _glow = $t(Atlas_component_new::white_grow0000()).size(WIDTH, HEIGHT).alpha(0.5).visible(false).addTo(this);
    // With an icon the label starts at 22 and is 60 - 22 - 4 = 34 wide; without one it takes the
    // full 60.
    const double left = icon ? 22 : 0;
    if (icon) $icon(icon, 16).pos(8, 7).addTo(this);
    _label = $label(text, WIDTH - left - (icon ? 4 : 0), HEIGHT, fontSize).center().middle().pos(left, 1).addTo(this);
}

void GlowTab::render(bool active) {
    _glow->setVisible(active);
    _label->setColor(active ? 0xFFFF99 : 0xFFFFFF);
}

TabPair::TabPair(Ref<GlowTab> left, Ref<GlowTab> right, bool isRightActive) {
    constexpr double MIDDLE = 65;
    $face(ButtonFace::DARK, 2 * MIDDLE, 35).addTo(this);
    $t(Atlas_component_new::split_line_tab0000()).rect(MIDDLE - 0.5, 4, 1, 24).addTo(this);
    $(left).x(MIDDLE - 1 - GlowTab::WIDTH).addTo(this);
    $(right).x(MIDDLE + 1).addTo(this);

    (isRightActive ? right : left)->activate();
    _group.addTabButton(left);
    _group.addTabButton(right);
    // The right tab is recognised as the last button, so it has to be added after the left.
    // Connecting only now keeps the starting choice from being reported.
    _group.sigChange.add(this, [this](TabButton* tab) { sigChange.dispatch(tab == _group.buttons().back()); });
}

}  // namespace game
