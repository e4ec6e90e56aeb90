#pragma once

#include "game/view/ui/FramedWindow.h"
#include "orvel/async/Future.h"

namespace game {

/// The banner that names an area of the world map. There is one at most.
class AreaWin : public FramedWindow {
public:
    explicit AreaWin(int areaIndex);

    /// For the area that the player stands in, if any. It leaves by itself.
    static void showWin();
    static void hide();

private:
    Future<> stay();
    Future<> leave();
};

}  // namespace game
