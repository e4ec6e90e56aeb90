#pragma once

#include "game/display/anim/AnimHelper.h"
#include "platform/core/Runtime.h"

namespace game {

/// The bundle of the talkers' faces, loaded during the boot and kept for the run.
class FaceAnim {
public:
    static FaceAnim& instance() { return single<FaceAnim>(); }

    Future<AnimBundlePtr> load() {
        _helper = make<AnimHelper>("effect/face.zip");
        return _helper->load();
    }
    void dispose() {
        if (_helper) std::exchange(_helper, nullptr)->dispose();
    }
    /// Null before `load`.
    AnimHelper* helper() const { return _helper; }

private:
    Ref<AnimHelper> _helper;
};

}  // namespace game
