#pragma once

#include "game/model/action/DelayAction.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// Lists the delayed actions with the turns until each fires.
class PronounceWindow : public FramedWindow {
public:
    PronounceWindow();

    /// Sorts the list that it is given, the soonest first.
    void refresh(std::vector<std::shared_ptr<DelayAction>>& actions);

private:
    const Ref<Sprite> _imageLayer = addChild(make<Sprite>());
    const Ref<Sprite> _textLayer = addChild(make<Sprite>());
};

}  // namespace game
