#pragma once

// The kit and the game's shared pieces, for a screen's source file to include in one line.

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"
#include "game/ui/FontNames.h"
#include "game/ui/SoundUtil.h"
#include "game/ui/UiColors.h"
#include "game/ui/VelquinUi.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"
