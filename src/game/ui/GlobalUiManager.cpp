/*
 * Keeps the tab bar, the header and the menu background in step with the scene on display.
 * initialize() hangs two listeners on the scene container: one starts hiding what the coming scene
 * does not want, the other settles the whole frame once that scene is active. Both read the wishes
 * that a RpgVelquinBaseScene declares and pass over any other kind of scene.
 */
#include "game/ui/GlobalUiManager.h"

#include "game/assets/Atlases.h"
#include "game/display/Kit.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"

namespace game {
namespace {

// The sprite joins the layer before the atlas is awaited, so a second call during the load finds a
// child and returns without laying another background.
Future<> layMenuBackground() {
    Sprite* layer = $o()->bottomLayer();
    if (layer->numChildren() > 0) co_return;
    const auto background = $(make<Sprite>()).addTo(layer);
    // The title or the way home has loaded it, unless a developer has skipped both.
    if (!Atlas_menu::assets()) co_await Atlas_menu::load();
    $t(Atlas_menu::bg0000()).y(-43.5).color(0x666666).addTo(background);
}

void fitFrameToActiveScene(Scene* /*left*/, Scene* coming) {
    const auto* scene = as<RpgVelquinBaseScene>(coming);
    if (!scene) return;
    GlobalTab::instance()->followScene(scene->globalTabVisible());
    GlobalHeader::instance()->followScene(scene->globalHeaderVisible());
    if (scene->globalBgVisible())
        layMenuBackground();
    else if ($o()->bottomLayer()->numChildren() > 0)
        $o()->bottomLayer()->removeChildAt(0);
}

/// What the coming scene does not want slides away while the transition plays.
void prepareFrameForScene(Scene* left, Scene* coming) {
    const auto* scene = as<RpgVelquinBaseScene>(coming);
    // Acts only between two scenes that both declare their wishes. It hides but never shows, since
    // showing is left to fitFrameToActiveScene().
    if (!scene || !as<RpgVelquinBaseScene>(left)) return;
    if (GlobalTab::instance()->visible() && !scene->globalTabVisible()) GlobalTab::instance()->hide();
    if (GlobalHeader::instance()->visible() && !scene->globalHeaderVisible()) GlobalHeader::instance()->hide();
    if (scene->globalBgVisible()) layMenuBackground();
}

}  // namespace

void GlobalUiManager::initialize() {
    GlobalTab::instance();
    $o()->container()->sigSceneActive.add(&fitFrameToActiveScene);
    $o()->container()->sigSceneInactive.add(&prepareFrameForScene);
}

bool GlobalUiManager::sceneWantsHeader() {
    const auto* scene = as<RpgVelquinBaseScene>($o()->container()->currentScene());
    return scene && scene->globalHeaderVisible();
}

}  // namespace game
