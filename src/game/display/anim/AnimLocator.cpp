/*
 * Keeps three animation helpers in one shared holder. load creates them, reads their files in
 * parallel and then marks the holder ready; the accessors hand them out, and dispose empties the
 * holder so that the next load starts afresh.
 */
#include "game/display/anim/AnimLocator.h"

#include "game/model/flag/SituationUtil.h"
#include "orvel/async/Futures.h"
#include "platform/core/Runtime.h"

namespace game {
namespace {

struct SharedAnims {
    Ref<AnimHelper> emotion;
    Ref<AnimHelper> companion;
    Ref<AnimHelper> effect;
    bool isReady = false;
};

// The helper is taken by value, so the coroutine keeps it alive even if the holder is emptied
// during the load.
Future<AnimBundlePtr> bundleOf(Ref<AnimHelper> helper) {
    co_await helper->loadOrStandIn();
    co_return helper->bundle();
}

/// A stage goes on without a bundle that cannot be loaded, which the alert of its load has named.
Future<AnimBundlePtr> loadShared(Ref<AnimHelper>& helper, std::string url) {
    // The file name counts only when there is no helper yet; an existing one keeps the file it was
    // made for.
    if (!helper) helper = make<AnimHelper>(std::move(url));
    return bundleOf(helper);
}

}  // namespace

Future<std::vector<AnimBundlePtr>> AnimLocator::load() {
    auto& anims = single<SharedAnims>();
    if (anims.isReady) {
        co_await Futures::success();
        co_return {};
    }
    std::vector<AnimBundlePtr> bundles = co_await Futures::parallel(std::vector{
        loadShared(anims.emotion, "effect/emotion.zip"), loadShared(anims.companion, companionAnimFileName()),
        loadShared(anims.effect, "effect/effect.zip")});
    // The helpers exist from the moment loading begins, so a helper that isn't null doesn't yet
    // mean a bundle; this flag does.
    anims.isReady = true;
    co_return bundles;
}

void AnimLocator::dispose() {
    const SharedAnims anims = std::exchange(single<SharedAnims>(), {});
    for (const auto& helper : {anims.companion, anims.effect, anims.emotion})
        if (helper) helper->dispose();
}

bool AnimLocator::isReady() {
    return single<SharedAnims>().isReady;
}

AnimHelper* AnimLocator::emotionAnim() {
    return single<SharedAnims>().emotion;
}

AnimHelper* AnimLocator::pirukeAnim() {
    return single<SharedAnims>().companion;
}

AnimHelper* AnimLocator::effectAnim() {
    return single<SharedAnims>().effect;
}

std::string AnimLocator::companionAnimFileName() {
    return SituationUtil::existYurubeAndNoPiruke() ? "effect/yurube.zip" : "effect/piruke.zip";
}

}  // namespace game
