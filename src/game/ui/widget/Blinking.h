#pragma once

#include "game/model/Prelude.h"
#include "orvel/core/ActorSprite.h"

namespace game {

/// A yellow line across the screen that goes on and off.
class BlinkText : public ActorSprite {
public:
    explicit BlinkText(const std::string& text);
};

/// On for `interval` seconds, then off for as long.
class BlinkQuad : public ActorSprite {
public:
    BlinkQuad(double width, double height, std::uint32_t color, double alpha, double interval);

private:
    double _time = 0;
};

/// A centred text that pulses between two alphas while it is on the stage, taking `time` each way.
class BlinkAlphaText : public Sprite {
public:
    BlinkAlphaText(const std::string& text, double width, double height, const std::string& fontName, double fontSize,
                   std::uint32_t color, double alpha1, double alpha2, double time = 1);
};

class BlinkColorText : public BlinkAlphaText {
public:
    BlinkColorText(const std::string& text, double width, double height, const std::string& fontName, double fontSize,
                   double alpha1, double alpha2)
        : BlinkAlphaText(text, width, height, fontName, fontSize, 0xFFFFFF, alpha1, alpha2, 0.6) {}
};

}  // namespace game
