#pragma once

#include "game/model/Prelude.h"
#include "kestrun/display/button/ImageButton.h"

namespace game {

/// The arrow at an edge of a map. Unturned it points right; it is 64 long, and turns about its corner.
class MapCuror : public ImageButton {
public:
    static constexpr double LENGTH = 64;

    /// Turned that way.
    explicit MapCuror(int direction);

    /// Works again at once, and brightens gradually.
    void setEnabledTrue(bool touchable);
    void setEnabledFalse();

    const int direction;
};

}  // namespace game
