/*
 * Builds the header's fixed layout once, in 320 units of width, and keeps references to the parts
 * that change. The texts start empty and the gauges at their initial values, so an owner has to
 * fill them through the public fields.
 */
#include "game/ui/frame/GlobalHeaderVIew.h"

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"

namespace game {

GlobalHeaderVIew::GlobalHeaderVIew() {
    using Atlas = Atlas_component_new;

    $quad(320, 32, 0x000000).addTo(this);
    // Reaches 6 units past the strip at the left, right and top, so those borders fall outside it;
    // the lower one ends at 35, just below the black.
    $window(332, 41).pos(-6, -6).addTo(this);
    for (const double x : {54, 233}) $t(Atlas::split_line_tab0000()).rect(x, 2, 1, 28).addTo(this);

    $label("魂ランク", 54, 12, 8).center().y(1).addTo(this);
    tfRank = $number("", 54, 18, 14).color(0xFFF349).center().middle().y(12).addTo(this);

    $label("経験値", 36, 12, 8).pos(60, 3).addTo(this);
    $(make<HeaderGuageBg>()).pos(94, 3).addTo(this);
    GuageRankExp_ = $(make<GuageRankExp>(1, 0)).pos(96, 5).addTo(this);
    tfNextExp = $label("", 90, 12, 8).right().pos(134, 3).addTo(this);

    $label("救いたさ", 36, 12, 8).pos(60, 17).addTo(this);
    $(make<HeaderGuageBg>()).pos(94, 17).addTo(this);
    GuageStamina_ = $(make<GuageStamina>(1, 0)).pos(96, 19).addTo(this);
    tfStamina = $label("", 44, 12, 8).right().pos(180, 17).addTo(this);
    // Lies over the stamina gauge, and stays hidden until someone makes it visible.
    tfStaminaTime = $label("", 92, 12, 7).color(0xFFFFCC).pos(98, 18).visible(false).addTo(this);

    $t(Atlas::icon_crystal0000()).rect(237, 2, 14, 14).addTo(this);
    tfPlatinum = $number("", 62, 18, 11).right().middle().autoScale().pos(253, 0).addTo(this);
    $t(Atlas::icon_gold0000()).rect(238, 17, 12, 12).addTo(this);
    tfMoney = $number("", 62, 18, 11).right().middle().autoScale().pos(253, 14).addTo(this);
}

}  // namespace game
