/*
 * Stacks three untouchable quads, where the order of adding matters: the white one comes last and
 * leaves the two dark ones visible as its edge.
 */
#include "game/view/skill/BoxBg.h"

namespace game {

BoxBg::BoxBg() {
    quad_レイヤー2 = addQuad({1, 0, 64.8, 19.975}, 0x626262);
    quad_レイヤー5 = addQuad({0, 0, 64.8, 19.975}, 0x212121);
    quad_レイヤー4 = addQuad({1, 1, 64, 18}, 0xFFFFFF);
}

Ref<Quad> BoxBg::addQuad(const Rectangle& area, std::uint32_t color) {
    auto quad = make<Quad>(area.width, area.height, color);
    quad->setX(area.x);
    quad->setY(area.y);
    quad->setTouchable(false);
    addChild(quad);
    return quad;
}

}  // namespace game
