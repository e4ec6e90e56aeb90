/*
 * Runs one show from activation to exit: it fades out the music, waits as long as the fade takes,
 * plays the assigned task and calls a hook that by default opens the fusion menu.
 */
#include "game/scenes/fusion/show/GattaiShowScene.h"

#include "game/scenes/Scenes.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "orvel/core/Orvel.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Future<> loadSounds(OAssetManager* assets, std::initializer_list<std::string_view> names) {
    for (const std::string_view name : names) assets->enqueue(fmt::format("sound/{}.mp3", name));
    return assets->loadQueueAsync();
}

void GattaiShowScene::initialize() {
    // Once only, so that a later activation cannot restart the show; the task must be set by then.
    sigActive.addOnce(this, [this] { start(); });
}

Future<> GattaiShowScene::start() {
    OSoundManager::instance().allFadeOut(0.3);
    co_await Futures::delayed(0.3);
    co_await task->start();
    onShowEnded();
}

void GattaiShowScene::onShowEnded() {
    GlobalTab::instance()->resetPosition();
    GlobalHeader::instance()->resetPosition();
    $o()->container()->replaceScene(Scenes::fusionMenu());
}

}  // namespace game
