#pragma once

#include "game/display/screenFog/ScreenFog.h"

namespace game {

class MapEvent;
class Stage;

/// The demon king's throne room, which has a fog of its own and none of the castle's lights.
inline constexpr std::string_view MAOU_THRONE_LAYOUT = "maou_castle5.tmx";

/// By the event file, or else the stage's fog name, the layout or the tile set's image; null when none of them has one.
/// `stage` is null in a town.
Ref<ScreenFog> createScreenFog(const MapEvent& mapEvent, const Stage* stage, std::string_view imageSource);

}  // namespace game
