#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "platform/anim/AnimTimeline.h"

namespace platform {

/// The timelines of one animation ZIP (docs/formats.md). Clips that are still shown outlive their bundle.
class AnimBundle {
public:
    /// Throws an error that holds `fileName` when the bytes are no sound bundle.
    static std::shared_ptr<AnimBundle> fromZip(std::span<const std::uint8_t> bytes, std::string_view fileName);

    AnimBundle(std::string name, std::map<std::string, AnimTimelinePtr, std::less<>> timelines);

    const std::string& name() const { return _name; }
    bool hasTimeline(std::string_view name) const { return _timelines.contains(name); }
    /// A missing timeline is reported as a defect and stood in for by an empty one, so that the game goes on.
    AnimTimelinePtr getTimeline(std::string_view name) const;
    std::vector<std::string> timelineNames() const;

    /// Forgets the timelines.
    void dispose() { _timelines.clear(); }

private:
    std::string _name;
    std::map<std::string, AnimTimelinePtr, std::less<>> _timelines;
};

using AnimBundlePtr = std::shared_ptr<AnimBundle>;

}  // namespace platform
