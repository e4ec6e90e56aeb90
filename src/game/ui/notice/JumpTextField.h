#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace game {

/// A text that hops once when it comes onto the stage, stays for `life` seconds and removes itself.
class JumpTextField : public Sprite {
public:
    JumpTextField(const std::string& text, int fontSize, std::uint32_t color, double life, double width = 100,
                  double height = 24);

    double life;
    Signal<> sigRemoved;

private:
    Future<> jump();

    Ref<TextField> _field;
};

}  // namespace game
