#pragma once

#include "game/view/ui/Pieces.h"

namespace game {

struct Job;

/// Starts a layout chain from the job's figure, which is 12 units a side at scale 1.
DisplayObjectInitializer<Image> $figure(const Job* job, double scale);

}  // namespace game
