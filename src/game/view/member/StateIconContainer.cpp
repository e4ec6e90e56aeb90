/*
 * Turns a list of states into a row of icons with one touch area over it, and a tap on that area
 * into a window with a line for each state. Each refresh throws the old row away and builds a new
 * one from the list it keeps, and the detail window is built from that same list.
 */
#include "game/view/member/StateIconContainer.h"

#include "game/model/battler/Battler.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"
#include "game/view/ui/DetailOverlay.h"

namespace game {

StateIconContainer::StateIconContainer(BattlerPtr owner, HAlign align, int iconSize, int padding, int limit,
                                       bool drawBg)
    : battler(std::move(owner)), align(align), iconSize(iconSize), padding(padding), limit(limit), drawBg(drawBg) {
    // A removal redraws from the battler's own list, which replaces whatever list was last passed
    // to refresh.
    battler->sigRemoveState.add(this, [this] { refresh(battler->states); });
}

void StateIconContainer::refresh(std::vector<State> shown) {
    states = std::move(shown);
    // The touch area and the background are children too, so an empty list leaves nothing to tap.
    removeChildren(0, -1, true);
    if (states.empty()) return;

    const bool hasMore = std::ssize(states) > limit;
    const int slots = hasMore ? limit : static_cast<int>(states.size());
    // With a limit of 3 and five states, two icons and the mark fill 3 slots: 16 * 3 + 2 * 2 = 52
    // wide, starting at 0, -26 or -52 by alignment.
    const int width = iconSize * slots + padding * (slots - 1);
    const int start = align == HAlign::LEFT ? 0 : align == HAlign::CENTER ? -width / 2 : -width;
    if (drawBg) $quad(width + 8, iconSize, 0x000000).alpha(0.7).x(start - 4).untouchable().addTo(this);

    int x = start;
    for (int i = 0; i < (hasMore ? slots - 1 : slots); ++i) {
        const TexturePtr icon = IconCreator::createStateTexture(states[i].info);
        // x stays where it is, so a state without a texture leaves no gap in the row.
        if (!icon) continue;
        $icon(icon, iconSize).x(x).addTo(this);
        x += iconSize + padding;
    }
    if (hasMore) $icon(Atlas_component_new::icon_more0000(), iconSize).x(x).addTo(this);

    $(make<TransparentTouchQuad>(width + 2 * TOUCH_MARGIN_WIDTH, iconSize + 2 * TOUCH_MARGIN_HEIGHT))
        .pos(start - TOUCH_MARGIN_WIDTH, -TOUCH_MARGIN_HEIGHT)
        .onPush(this, &StateIconContainer::showDetails)
        .addTo(this);
}

void StateIconContainer::dispose() {
    // The listener captures this, and the battler can outlive the row.
    battler->sigRemoveState.remove(this);
    Sprite::dispose();
}

void StateIconContainer::showDetails() {
    $(make<StateDetailWindow>(*battler, states))
        .x(20)
        .centerY(ScreenResolutionUtil::LAYOUT_HEIGHT)
        .addTo(DetailOverlay::open(DetailOverlay::BackKey::IGNORED));
    sigPush.dispatch();
}

StateDetailWindow::StateDetailWindow(const Battler& battler, const std::vector<State>& states)
    : FramedWindow(WIDTH, 50 + 19 * static_cast<double>(states.size())) {
    setTouchable(false);
    $strip(WIDTH, 10, 18).addTo(this);
    $cell(battler.displayName + "の状態", 0, 9, WIDTH, 12).color(UiColors::LIGHT_YELLOW).center().addTo(this);
    double y = 34;
    for (const State& state : states) {
        if (const TexturePtr icon = IconCreator::createStateTexture(state.info))
            $icon(icon, 16).pos(16, y + 2).addTo(this);
        $cell(state.displayText(), 32, y, 150, 12).addTo(this);
        $cell(state.info->explain, 132, y + 2, 150, 10).addTo(this);
        y += 19;
    }
}

}  // namespace game
