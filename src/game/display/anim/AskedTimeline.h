#pragma once

#include <string>
#include <string_view>

#include "platform/anim/AnimBundle.h"

namespace game {

/// The timeline that a screen asks of the bundle read from `file` (such as "effect/ruzavu.zip"). The bundle's lack of
/// it counts as a failed load of the file, which the player is told of; an empty timeline stands in for it.
platform::AnimTimelinePtr askedTimeline(const platform::AnimBundle& bundle, std::string_view name,
                                        const std::string& file);

}  // namespace game
