#pragma once

#include "game/display/anim/AnimHelper.h"

namespace game {

/// The balloons that scripts put over characters. They stay until they are removed.
class EmotionContainer : public Sprite {
public:
    explicit EmotionContainer(AnimHelper* bundle) : _bundle(bundle) {}

    /// 0 sweat, 1 surprise, 2 question, 3 heart, 4 note, 5 idea, 6 silence; any other number throws.
    void addEmotion(int emotion, double x, double y);
    void removeAllEmotion() { removeChildren(0, -1, true); }

private:
    Ref<AnimHelper> _bundle;
};

}  // namespace game
