#pragma once

#include "game/model/Prelude.h"
#include "platform/display/Quad.h"
#include "platform/display/Sprite.h"

namespace game {

/// A white box of 64 by 18 with a dark edge, to stand behind a count.
class BoxBg : public Sprite {
public:
    BoxBg();

    Ref<Quad> quad_レイヤー2;
    Ref<Quad> quad_レイヤー5;
    Ref<Quad> quad_レイヤー4;

private:
    Ref<Quad> addQuad(const Rectangle& area, std::uint32_t color);
};

}  // namespace game
