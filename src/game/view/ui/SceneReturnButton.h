#pragma once

#include "game/display/Kit.h"
#include "game/view/ui/Buttons.h"

namespace game {

/// The wide return button along the bottom of a pushed scene, which pops it.
inline Ref<ReturnButtonFix> addReturnButton(Scene* scene, Ref<ISceneTransition> transition) {
    return $(make<ReturnButtonFix>())
        .pos(10, ScreenResolutionUtil::bottomY() - 35)
        .onPush([transition] { $o()->container()->popScene(transition); })
        .addTo(scene);
}

}  // namespace game
