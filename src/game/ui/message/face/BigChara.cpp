/*
 * Shows one talker's bust at a time. `replaceChara` clears the old one, then builds a figure from
 * the creature sheet or loads a separate picture, and makes the whole sprite pop in. Drifting is
 * done by tweens on a juggler outside this sprite, so they are stopped when the image is removed
 * or the sprite leaves the stage. `_curImageIndex` tells a finished load whether its picture is
 * still wanted.
 */
#include "game/ui/message/face/BigChara.h"

#include "game/display/CharaImageHelper.h"
#include "game/display/Kit.h"
#include "game/util/BigCharaHelper.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

namespace {

constexpr int MAOU_IMAGE = 95;
constexpr int FULL_HEIGHT_IMAGE = 146;
constexpr double BUST_SCALE = 10;
constexpr double DRIFT_SECONDS = 1.5;

DisplayObjectInitializer<Image> $bust(int imageIndex, int frameOffset, int sourceHeight) {
    return $(CharaImageHelper::createCharacterImage(imageIndex, Direction::DOWN, frameOffset, sourceHeight))
        .scale(BUST_SCALE);
}

}  // namespace

bool BigChara::isGhoostImage(int imageIndex) {
    return imageIndex >= BigCharaHelper::FIRST_GHOST_IMAGE && imageIndex <= BigCharaHelper::LAST_GHOST_IMAGE;
}

void BigChara::setUp() {
    signals().removedFromStage.add(this, [this] { $o()->juggler()->removeTweens(_image); });
}

void BigChara::replaceChara(int imageIndex, BustOptions options) {
    setVisible(true);
    removeChara();
    // Set after `removeChara`, which resets it to -1, and before `showMaou`, which compares it
    // after loading.
    _curImageIndex = imageIndex;
    if (imageIndex == MAOU_IMAGE) {
        showMaou();
    } else {
        showFigure(imageIndex, options);
    }
    popIn();
}

void BigChara::showFigure(int imageIndex, BustOptions options) {
    const bool isFullHeight = imageIndex == FULL_HEIGHT_IMAGE;
    // The full-height picture shows four more rows, 40 pixels at this scale, and is raised by 36
    // to make room.
    const int top = options.displayOffsetY - (isFullHeight ? 36 : 0);
    _image = $bust(imageIndex, options.sourceOffsetX, isFullHeight ? 24 : 20).y(top).addTo(this);
    if (options.headImageIndex != BustOptions::NO_HEAD) {
        // Added after the ghost, so the body covers it where they overlap. Without an offset, the
        // body stands at 62 and the ghost at -28.
        _headImage = $bust(options.headImageIndex, 0, options.headImageHeight).y(top + 62).addTo(this);
        _image->setY(top - 28);
    }
    // Comes last because the drift starts from the final `y`.
    animateFigure(imageIndex, options);
}

void BigChara::animateFigure(int imageIndex, const BustOptions& options) {
    // Tested first, so a ghost picture with `isGhost` gets the tint and only fades.
    if (options.isGhost) {
        $(_image).color(0x6690FF).alpha(0.8);
        $o()->juggler()->otween(_image, DRIFT_SECONDS).alpha(0.6).pingPong().play();
    } else if (isGhoostImage(imageIndex)) {
        _image->setAlpha(0.9);
        if (!options.noMove)
            $o()->juggler()->otween(_image, DRIFT_SECONDS).y(_image->y() + 4).alpha(0.7).pingPong().play();
    } else {
        constexpr int BOTTOM_RIGHT = 3;
        _image->setVertexColor(BOTTOM_RIGHT, 0x000000);
    }
}

Future<> BigChara::showMaou() {
    // During the first load the manager is already set but the image is still null, so a second
    // call adds nothing and leaves that to the first.
    if (!_maouAsset) {
        _maouAsset = make<OAssetManager>();
        _maouAsset->enqueue("img/monster_maou1.png");
        // Keeps the manager alive during the load, even if `dispose` drops the member.
        const Ref<OAssetManager> assets = _maouAsset;
        co_await assets->loadQueueAsync();
        if (const TexturePtr picture = assets->getTexture("monster_maou1"))
            _maouImage = $t(picture).scale(4).pos(-92, -48).smoothing(TextureSmoothing::NONE).get();
    }
    // Somebody else may have begun to talk during the load.
    if (_maouImage && _curImageIndex == MAOU_IMAGE) addChild(_maouImage);
}

Future<> BigChara::popIn() {
    constexpr Point FOOT{60, 120};
    // Scaling is done about the feet. The position moves along with the pivot so that the bust
    // does not jump, and the test makes this happen once, not at each new talker.
    if (pivotX() != FOOT.x) $(this).pivot(FOOT.x, FOOT.y).point(position() + FOOT);
    co_await $o()->juggler()->otween(this, 0.06).scaleXY(0.96, 1.08).play();
    co_await $o()->juggler()->otween(this, 0.1).scaleXY(1.05, 0.97).play();
    co_await $o()->juggler()->otween(this, 0.03).scale(1).play();
}

void BigChara::removeChara() {
    getAndRemoveImage();
    removeChild(std::exchange(_headImage, nullptr));
    // Only taken off the display; the reference is kept, so the picture need not be loaded again.
    removeChild(_maouImage);
    _curImageIndex = -1;
}

Ref<Image> BigChara::getAndRemoveImage() {
    $o()->juggler()->removeTweens(_image);
    removeChild(_image);
    return std::exchange(_image, nullptr);
}

void BigChara::dispose() {
    Sprite::dispose();
    _maouImage = nullptr;
    _maouAsset = nullptr;
}

}  // namespace game
