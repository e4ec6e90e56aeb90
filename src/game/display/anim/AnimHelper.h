#pragma once

#include <string>

#include "game/display/anim/ExAnimClip.h"
#include "platform/anim/AnimBundle.h"

namespace game {

/// Loads one animation bundle and makes clips of its timelines. Clips outlive the helper.
class AnimHelper : public Object {
public:
    /// A file of the install directory, such as "effect/face.zip".
    explicit AnimHelper(std::string url) : url(std::move(url)) {}

    /// A file that cannot be read or converted is announced in a native alert, and fails the future.
    Future<AnimBundlePtr> load();
    /// Never fails: for a screen that goes on without the file, a failed load leaves a bundle without timelines,
    /// whose clips show nothing and end at once.
    Future<> loadOrStandIn();
    void dispose();

    /// Null unless it is loaded, or stood in for.
    const AnimBundlePtr& bundle() const { return _bundle; }
    /// Without a name, the timeline that is named after the file. Both throw unless the bundle is loaded.
    AnimTimelinePtr getTimeline(std::string_view name = {}) const;
    Ref<ExAnimClip> createExAnimClip(std::string_view name = {}) const { return make<ExAnimClip>(getTimeline(name)); }

    const std::string url;

private:
    AnimBundlePtr _bundle;
};

}  // namespace game
