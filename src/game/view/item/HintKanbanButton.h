#pragma once

#include "game/display/Kit.h"

namespace game {

/// The signboard that leads to a hint.
class HintKanbanButton : public ExSpriteButton {
public:
    explicit HintKanbanButton(bool showMovieIcon = false);

    /// A signboard that rises at the lower left of the screen. While the global flag is off, a push first plays a
    /// reward video, which turns it on for good.
    static Ref<HintKanbanButton> raise(int unlockFlag, std::function<void()> showHint);
    /// Slides it off the screen.
    Future<> lower();

    void removeIconMovie();

private:
    Future<> unlockAndShow(int unlockFlag, std::function<void()> showHint);

    Ref<Image> _movieIcon;
};

}  // namespace game
