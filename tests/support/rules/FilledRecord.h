#pragma once

#include "game/model/Prelude.h"

namespace game {

/// Plays the live record on until every section of its save holds something. Needs the test master data.
void fillRecord(int memberCount);

}  // namespace game
