/*
 * Looks up a timeline by name; when the bundle lacks it, the gap is logged, the file is reported
 * and the caller can carry on with an empty timeline.
 */
#include "game/display/anim/AskedTimeline.h"

#include <fmt/format.h>

#include "orvel/assets/UnloadableFiles.h"
#include "platform/core/Runtime.h"

namespace game {

platform::AnimTimelinePtr askedTimeline(const platform::AnimBundle& bundle, std::string_view name,
                                        const std::string& file) {
    if (bundle.hasTimeline(name)) return bundle.getTimeline(name);
    platform::Runtime::reportDefect(fmt::format("{} has no timeline \"{}\"", file, name));
    orvel::UnloadableFiles::current().report(file);
    return std::make_shared<platform::AnimTimeline>();
}

}  // namespace game
