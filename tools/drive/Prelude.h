#pragma once

#include "game/model/Prelude.h"

namespace drive {

using namespace game;

}  // namespace drive
