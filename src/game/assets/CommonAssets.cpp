#include "game/assets/CommonAssets.h"

#include "platform/core/Runtime.h"

namespace game {

CommonAssets* CommonAssets::instance() {
    struct Instance : CommonAssets {};
    return &single<Instance>();
}

CommonAssets::CommonAssets() {
    // Both sheets are pixel art drawn twice as large, and are held at their own size, a quarter of the memory. The
    // creatures' cells are 24 pixels with a border of one; the objects' lie edge to edge.
    enqueuePixelArt("img/chara_velquin.png", {.zoom = 2, .cell = 24, .pitch = 26, .margin = 1});
    enqueuePixelArt("img/obj.png", {.zoom = 2, .cell = 24, .pitch = 24, .margin = 0});
    enqueue({"sound/bgm_none.mp3", "sound/se_member_levelup.mp3", "sound/se_get_gold.mp3", "sound/se_get_item.mp3",
             "sound/se_get_treasurebox.mp3", "sound/se_button_cancel.mp3", "sound/se_button_normal.mp3",
             "sound/se_button_check_off.mp3", "sound/se_button_check_on.mp3"});
}

void CommonAssets::enqueueFonts() {
    enqueue(
        {"font/number_font.fnt", "font/number_font.png", "font/mini_standard_font.fnt", "font/mini_standard_font.png"});
}

OSound* CommonAssets::noSoundBgm() {
    if (!_noSoundBgm) _noSoundBgm = make<OSound>(getSound("bgm_none"), "bgm_none");
    return _noSoundBgm;
}

}  // namespace game
