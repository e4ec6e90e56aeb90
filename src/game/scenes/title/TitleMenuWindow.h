#pragma once

#include "game/model/Prelude.h"
#include "platform/display/DisplayObject.h"

namespace game {

Ref<DisplayObject> createTitleMenuWindow();

}  // namespace game
