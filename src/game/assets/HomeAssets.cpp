/*
 * Keeps at most one set of home music in a slot of the run, which can be emptied and filled again,
 * unlike the shared assets that stay.
 */
#include "game/assets/HomeAssets.h"

#include "platform/core/Runtime.h"

namespace game {

namespace {

Ref<HomeAssets>& currentHomeAssets() {
    struct Slot {
        Ref<HomeAssets> assets;
    };
    // The slot belongs to the run through `single`; only the reference in it comes and goes.
    return single<Slot>().assets;
}

}  // namespace

HomeAssets* HomeAssets::instance() {
    struct Instance : HomeAssets {};
    if (!currentHomeAssets()) currentHomeAssets() = make<Instance>();
    return currentHomeAssets();
}

bool HomeAssets::ready() {
    return currentHomeAssets() && currentHomeAssets()->_isReady;
}

void HomeAssets::disposeInstance() {
    // The slot is emptied first, so `ready` is already false during the disposal, and the next
    // `instance` makes a new object that has to be loaded again.
    if (const Ref<HomeAssets> assets = std::exchange(currentHomeAssets(), nullptr)) assets->dispose();
}

HomeAssets::HomeAssets() {
    enqueue({"sound/bgm_velquin.mp3", "sound/bgm_formation.mp3"});
}

Future<> HomeAssets::loadQueueAsync() {
    return OAssetManager::loadQueueAsync().then(this, [this] { _isReady = true; });
}

Ref<OSound> HomeAssets::createBgm(const std::string& name) const {
    return make<OSound>(getSound(name), name);
}

}  // namespace game
