/*
 * Supplies the show with its two text fields, its sounds and its waits, and leaves the ball images
 * to subclasses, since the versions here throw. addNameText has to run before showNameText, which
 * fades in a field made there.
 */
#include "game/scenes/home/show/VelquinScene.h"

#include "game/ui/Ui.h"
#include "game/ui/message/UiComponent.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

Image* VelquinScene::shingBallImage() const {
    throw IllegalOperationError("サブクラスで実装してください");
}

Image* VelquinScene::normalBallImage() const {
    throw IllegalOperationError("サブクラスで実装してください");
}

void VelquinScene::addNameText(const std::string& name) {
    constexpr double HALF_FIGURE = 6;
    // Half of a 12-pixel figure is 6, so the landed one ends at 209 + 6 * 10 = 269, and the job
    // field is placed at 270.
    const double belowFigure = FIGURE_CENTRE.y + HALF_FIGURE * LANDED_SCALE;
    jobTextField = $label("", 160, 24, 14).center().vAlign(VAlign::BOTTOM).pos(80, belowFigure + 1).addTo(this);
    nameTextField = $label(name, 160, 20, 14).fontName(FontNames::GOTHIC).center().autoScale().pos(80, 89).addTo(this);
    nameTextField->setAlpha(0);
}

void VelquinScene::showNameText() {
    juggler()->otween(nameTextField, 0.35).alpha(1).play();
}

Future<> VelquinScene::waitTouch() {
    return UiComponent::waitForTouch();
}

void VelquinScene::enqueueShowAssets() {
    // This only fills the queue; the caller still has to load it before the show plays these
    // sounds.
    assets()->enqueue({"font/damage_font.fnt", "font/damage_font.png", "sound/se_job_kettei.mp3", "sound/se_flash.mp3",
                       "sound/bgm_counter.mp3", "sound/se_job_anime_near.mp3", "sound/se_job_anime_stop.mp3"});
}

Future<> VelquinScene::wait(double seconds) const {
    return juggler()->delay(seconds);
}

}  // namespace game
