/*
 * Holds the timelines read from a zipped animation and hands them out by name. A name that is not
 * found is reported as a defect, and the caller still gets a timeline to work with.
 */
#include "platform/anim/AnimBundle.h"

#include <fmt/format.h>

#include "platform/anim/AnimReader.h"
#include "platform/core/Runtime.h"

namespace platform {

AnimBundlePtr AnimBundle::fromZip(std::span<const std::uint8_t> bytes, std::string_view fileName) {
    return AnimReader(ZipArchive::decode(bytes, std::string(fileName)), std::string(fileName)).read();
}

AnimBundle::AnimBundle(std::string name, std::map<std::string, AnimTimelinePtr, std::less<>> timelines)
    : _name(std::move(name)), _timelines(std::move(timelines)) {}

AnimTimelinePtr AnimBundle::getTimeline(std::string_view name) const {
    if (const auto found = _timelines.find(name); found != _timelines.end()) return found->second;
    Runtime::reportDefect(fmt::format("The animation bundle \"{}\" has no timeline \"{}\"", _name, name));
    // Each miss gets its own new timeline, which is not added to the map, so the next lookup of
    // that name reports again.
    return std::make_shared<AnimTimeline>();
}

std::vector<std::string> AnimBundle::timelineNames() const {
    std::vector<std::string> names;
    // The map is ordered, so the names come out sorted.
    for (const auto& [name, timeline] : _timelines) names.push_back(name);
    return names;
}

}  // namespace platform
