/*
 * Chooses between two kinds of field by whether the standard font covers the text, and lays out
 * both through reshape(), which tells them apart by their class.
 */
#include "game/display/text/NameTextFieldCreator.h"

#include "game/display/text/AdjustTextField.h"
#include "game/display/text/BitmapFontChecker.h"
#include "kestrun/Kestrun.h"

namespace game {

Ref<TextField> NameTextFieldCreator::create(const std::string& text, int fontSize, std::uint32_t color, int width,
                                            int height, VAlign vAlign, HAlign hAlign) {
    Ref<TextField> field;
    if (BitmapFontChecker::hasChars(text)) {
        field = make<AdjustTextField>(width, height, text, $k()->setting().standardFontName);
    } else {
        field = make<TextField>(width, height, text, "_ゴシック");
    }
    field->setColor(color);
    reshape(field, fontSize, width, height, vAlign, hAlign);
    return field;
}

void NameTextFieldCreator::reshape(TextField* field, int fontSize, int width, int height, VAlign vAlign,
                                   HAlign hAlign) {
    auto* standard = as<AdjustTextField>(field);
    // Set before the caller positions a new field, since the offset applies only when the position
    // changes.
    if (standard) standard->offsetY = -2;
    // For a device font field of 87 by 20 at size 10, this gives 174 by 40 at size 20, scaled by
    // 0.5.
    const double zoom = standard ? 1 : 2;
    field->setAutoSize(TextFieldAutoSize::NONE);
    field->setSize(width * zoom, height * zoom);
    field->setFontSize(fontSize * zoom);
    field->setScale(1 / zoom);
    field->setVAlign(vAlign);
    field->setHAlign(hAlign);
    field->setTouchable(false);
}

}  // namespace game
