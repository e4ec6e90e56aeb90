#pragma once

#include "game/assets/CountedAtlas.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

/// The title's picture of one chapter, with the figures that the story has brought there.
class TitleSceneView : public Sprite {
public:
    /// The chapter that the player has reached: 0 for the first, then 2 to 6.
    static int getTitleId();
    static CountedAtlas& atlasOf(int titleId);

    /// The chapter's atlas has to be loaded. Each figure bears the name of its frame.
    explicit TitleSceneView(int titleId);

    Ref<Image> logo;
    Ref<Image> textTouch;
};

}  // namespace game
