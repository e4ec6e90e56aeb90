#pragma once

#include "drive/player/Hand.h"

namespace drive {

/// Casts one healing magic from the footer of a field map. False when nobody needs it, or nobody can.
bool giveFirstAid(Hand& hand);

}  // namespace drive
