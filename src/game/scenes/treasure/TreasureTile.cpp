#include "game/scenes/treasure/TreasureTile.h"

#include "game/model/item/ItemInfo.h"
#include "game/scenes/treasure/TreasureBoxHelper.h"
#include "game/ui/UiColors.h"

namespace game {

TreasureTile::TreasureTile(const ItemInfo* item, ButtonFace face) {
    $face(face, WIDTH, 42).addTo(upSprite());
    $(TreasureBoxHelper::createIcon(item)).pos(8, 9).addTo(upSprite());
    tfName =
        $label(item->name, 104, 17, 11).color(UiColors::CAPTION).middle().autoScale().pos(TEXT_X, 5).addTo(upSprite());
    addDownBehaviorChangeColor2(0.6);
}

Ref<TextField> TreasureTile::addNote(const std::string& text, double x) {
    return $label(text, 0, 13, 9).middle().autoSize(TextFieldAutoSize::HORIZONTAL).pos(x, NOTE_Y).addTo(upSprite());
}

}  // namespace game
