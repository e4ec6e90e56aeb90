#pragma once

#include "game/view/ui/FramedWindow.h"

namespace game {

// What the companion's windows share.

/// The companion's usual face, with its feet in the middle of `foot`.
void addPirukeFace(Sprite* window, Point foot, double scale);
/// The cheer's name, and under it a line for each of its effects at the companion's level.
void addCheerExplanation(FramedWindow* window, double x, double y);

}  // namespace game
