/*
 * Reads one animation bundle from its file and hands out timelines by name. One of the two loads
 * has to finish before getTimeline is called.
 */
#include "game/display/anim/AnimHelper.h"

#include "game/display/anim/AskedTimeline.h"
#include "game/phone/UrlUtil.h"
#include "game/util/FutureUtil.h"
#include "kestrun/native/NativeUi.h"
#include "orvel/assets/AnimUtil.h"
#include "orvel/assets/UnloadableFiles.h"

namespace game {

Future<AnimBundlePtr> AnimHelper::load() {
    try {
        // Assigned only on success, so a failed load by itself leaves an earlier bundle in place.
        _bundle = co_await AnimUtil::loadZip(url);
    } catch (const Error& error) {
        Runtime::reportDefect(error.what());
        // Once a run: a screen that tries the file again fails as before, and the player has been told.
        if (UnloadableFiles::current().reportTold(url))
            NativeUi::showAlert("エラー", std::string("Animアニメデータの詠み込みに失敗しました。") + error.what());
        throw;
    }
    co_return _bundle;
}

Future<> AnimHelper::loadOrStandIn() {
    if (co_await FutureUtil::succeeds(load())) co_return;
    // With this empty bundle getTimeline no longer throws, and each name asked for ends in the
    // empty timeline of askedTimeline.
    _bundle = std::make_shared<AnimBundle>(UrlUtil::getFileNameWithoutExtension(url),
                                           std::map<std::string, AnimTimelinePtr, std::less<>>());
}

void AnimHelper::dispose() {
    if (_bundle) std::exchange(_bundle, nullptr)->dispose();
}

AnimTimelinePtr AnimHelper::getTimeline(std::string_view name) const {
    if (!_bundle) throw IllegalOperationError(url + " is not loaded");
    // For "effect/face.zip" the name defaults to "face".
    return askedTimeline(*_bundle, name.empty() ? UrlUtil::getFileNameWithoutExtension(url) : name, url);
}

}  // namespace game
