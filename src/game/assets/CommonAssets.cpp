/*
 * Queues the shared sheets and sounds on construction, so the one instance of the run only needs
 * its queue loaded; the fonts join the queue when asked for.
 */
#include "game/assets/CommonAssets.h"

#include "platform/core/Runtime.h"

namespace game {

CommonAssets* CommonAssets::instance() {
    // The constructor is protected, so a local subclass gives `single` a type that it can
    // construct.
    struct Instance : CommonAssets {};
    return &single<Instance>();
}

namespace {

/// Both sheets are pixel art drawn a square of pixels to a point, and are held at their own size.
PixelArtGrid pixelArtOf(const CommonAssets::FigureGrid& grid, double pixelsPerPoint) {
    // The cast cuts fractions off. At two pixels to a point the creatures' grid becomes cell 24,
    // pitch 26, margin 1; at one pixel the margin of 0.5 becomes 0.
    const auto pixels = [&](double points) { return static_cast<int>(points * pixelsPerPoint); };
    return {.zoom = pixels(1), .cell = pixels(grid.cell), .pitch = pixels(grid.pitch), .margin = pixels(grid.margin)};
}

}  // namespace

CommonAssets::CommonAssets() {
    enqueuePixelArt("img/chara_velquin.png", pixelArtOf(CHARA_GRID, scaleFactor()));
    enqueuePixelArt("img/obj.png", pixelArtOf(OBJ_GRID, scaleFactor()));
    enqueue({"sound/bgm_none.mp3", "sound/se_member_levelup.mp3", "sound/se_get_gold.mp3", "sound/se_get_item.mp3",
             "sound/se_get_treasurebox.mp3", "sound/se_button_cancel.mp3", "sound/se_button_normal.mp3",
             "sound/se_button_check_off.mp3", "sound/se_button_check_on.mp3"});
}

void CommonAssets::enqueueFonts() {
    enqueue(
        {"font/number_font.fnt", "font/number_font.png", "font/mini_standard_font.fnt", "font/mini_standard_font.png"});
}

OSound* CommonAssets::noSoundBgm() {
    // Made on the first call, so the sound has to be loaded by then.
    if (!_noSoundBgm) _noSoundBgm = make<OSound>(getSound("bgm_none"), "bgm_none");
    return _noSoundBgm;
}

}  // namespace game
