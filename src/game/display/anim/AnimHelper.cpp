#include "game/display/anim/AnimHelper.h"

#include "game/phone/UrlUtil.h"
#include "kestrun/native/NativeUi.h"
#include "orvel/assets/AnimUtil.h"

namespace game {

Future<AnimBundlePtr> AnimHelper::load() {
    try {
        _bundle = co_await AnimUtil::loadZip(url);
    } catch (const Error& error) {
        Runtime::reportDefect(error.what());
        NativeUi::showAlert("エラー", std::string("Animアニメデータの詠み込みに失敗しました。") + error.what());
        throw;
    }
    co_return _bundle;
}

void AnimHelper::dispose() {
    if (_bundle) std::exchange(_bundle, nullptr)->dispose();
}

AnimTimelinePtr AnimHelper::getTimeline(std::string_view name) const {
    if (!_bundle) throw IllegalOperationError(url + " is not loaded");
    return _bundle->getTimeline(name.empty() ? UrlUtil::getFileNameWithoutExtension(url) : name);
}

}  // namespace game
