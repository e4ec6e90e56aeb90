/*
 * Centres an empty, auto-scaled text on the frame: with the centre at 50, a width of 70 starts at
 * 15.
 */
#include "game/view/party/StatusColumn.h"

namespace game {

Ref<TextField> addFiguresOver(const GaugeFrame* frame, double width, Sprite* parent) {
    const Rectangle area = frame->bounds();
    const auto figures = $number("", width, area.height, 9).center().middle().autoScale().toTextField();
    return $(figures).pos(area.center().x - width / 2, area.y).addTo(parent);
}

}  // namespace game
