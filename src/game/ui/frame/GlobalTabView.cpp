/*
 * Lays out the tab bar: a background, five tabs, two pointing fingers and a badge. Each tab stores
 * its scene as data and sits at the index and position given by that scene's numeric value, which
 * is what tabOf() relies on. A tab changes its look through the hooks it overrides from TabButton.
 */
#include "game/ui/frame/GlobalTabView.h"

#include "game/ui/Ui.h"

namespace game {
namespace {

constexpr double TAB_WIDTH = 57;
constexpr double TAB_PITCH = 62;
// Five tabs fill the 320 units evenly: the last starts at 7.5 + 4 * 62 = 255.5 and ends at 312.5,
// leaving 7.5 on the right as on the left.
constexpr double FIRST_TAB_X = 7.5;

struct TabLook {
    MainScene target;
    const char* label;
    std::string icon;
};

class MainTab : public TabButton {
public:
    explicit MainTab(const TabLook& look) {
        data = look.target;
        $area(TAB_WIDTH, 45).addTo(this);
        _glow = $t(Atlas_component_new::white_grow0000()).addTo(this);
        _icon = $t(Atlas_component_new::frame(look.icon + "0000")).pos(15, 3).color(0xE0E0E0).addTo(this);
        // The atlas needs both frames for an icon name, such as "icon_shop0000" and
        // "icon_shop_blight0000". They share one position, and showActive() shows exactly one of
        // them.
        _brightIcon = $t(Atlas_component_new::frame(look.icon + "_blight0000")).pos(15, 3).addTo(this);
        $label(look.label, TAB_WIDTH, 16, 11).center().y(29).addTo(this);
        showActive(false);
    }

private:
    void renderAtActive() override { showActive(true); }
    void renderAtDeactive() override { showActive(false); }

    void showActive(bool active) {
        _glow->setVisible(active);
        _brightIcon->setVisible(active);
        _icon->setVisible(!active);
    }

    Ref<Image> _glow;
    Ref<Image> _icon;
    Ref<Image> _brightIcon;
};

}  // namespace

GlobalTabView::GlobalTabView() {
    using Atlas = Atlas_component_new;
    const TabLook looks[] = {
        {MainScene::SHOP, "ショップ", "icon_shop"},    {MainScene::FUSION, "ヒトガタ", "icon_chara"},
        {MainScene::HOME_ROOM, "天界", "icon_heaven"}, {MainScene::WORLD_MAP, "地上", "icon_land"},
        {MainScene::OTHER, "その他", "icon_menu"},
    };

    $face(ButtonFace::DARK, 320, 55).addTo(this);
    for (int gap = 1; gap < 5; ++gap) $t(Atlas::split_line_tab0000()).pos(4.5 + TAB_PITCH * gap, 6).addTo(this);
    // Runs from 45 to 95, well past the 55-unit face, so the area beneath the bar is black too.
    $t(Atlas::black_fill0000()).rect(0, 45, 320, 50).smoothing(TextureSmoothing::NONE).addTo(this);
    for (const TabLook& look : looks) {
        // The enum value decides the place, not the order of the list above, so the five values
        // must be distinct and lie between 0 and 4.
        const int place = static_cast<int>(look.target);
        tabs[place] = $(make<MainTab>(look)).x(FIRST_TAB_X + TAB_PITCH * place).addTo(this);
    }
    // The fingers need the tabs in place, because addFingerOver() reads the x of its tab.
    fingerAtStageSelect = addFingerOver(MainScene::WORLD_MAP);
    fingerAtHitogata = addFingerOver(MainScene::FUSION);
    badge_new = $t(Atlas::badge_new0000()).pos(2, -4).untouchable().addTo(this);
}

Ref<Image> GlobalTabView::addFingerOver(MainScene scene) {
    const Point tip{tabOf(scene)->x() + TAB_WIDTH / 2, 6};
    // The half turn around the pivot makes the image extend upwards from the tip, which is at the
    // tab's middle: a tab at 69.5 gives 98.
    return $t(Atlas_component_new::finger0000()).pivot(12, 0).rotation(180).point(tip).visible(false).addTo(this);
}

}  // namespace game
