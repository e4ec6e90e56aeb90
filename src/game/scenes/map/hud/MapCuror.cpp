/*
 * Builds an arrow button turned to its direction, which goes dark at once and brightens over 0.3
 * seconds.
 */
#include "game/scenes/map/hud/MapCuror.h"

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"
#include "game/model/event/Direction.h"

namespace game {

MapCuror::MapCuror(int towards)
    : ImageButton("cursor" + std::to_string(towards), Atlas_component_new::map_arrow0000()), direction(towards) {
    $(this).rotation(90 * (direction - Direction::RIGHT));
}

void MapCuror::setEnabledTrue(bool touchable) {
    setTouchable(touchable);
    mEnabled = true;
    $o()->juggler()->otween(mBackground(), 0.3).color(0xFFFFFF).play();
}

void MapCuror::setEnabledFalse() {
    // A brightening that is still under way would otherwise go on colouring the background of the
    // disabled arrow.
    $o()->juggler()->removeTweens(mBackground());
    setTouchable(false);
    setEnabled(false);
}

}  // namespace game
