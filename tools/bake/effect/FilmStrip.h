#pragma once

#include "bake/picture/Picture.h"
#include "platform/anim/AnimTimeline.h"

namespace bake {

/// Stills of a timeline from left to right, as the game's player poses them: one a label, or else at even steps.
/// Each shows `box`, in the clip's units, and a darker margin around it. It needs a Runtime.
Bitmap filmStrip(const AnimTimelinePtr& timeline, const Rectangle& box);

}  // namespace bake
