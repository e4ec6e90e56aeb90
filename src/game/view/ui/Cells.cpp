/*
 * Builds the parts of table-like windows as builders that the caller can still adjust before
 * adding them. The caption cell is a value cell in another colour, so both line up in a row.
 */
#include "game/view/ui/Cells.h"

#include "game/ui/FontNames.h"
#include "game/ui/UiColors.h"

namespace game {

TextFieldBuilder $cell(LabelText text, double x, double y, double width, double fontSize) {
    return $label(std::move(text), width, CELL_HEIGHT, fontSize).middle().autoScale().pos(x, y);
}

TextFieldBuilder $cellLabel(LabelText text, double x, double y, double width, double fontSize) {
    return $cell(std::move(text), x, y, width, fontSize).color(UiColors::CAPTION);
}

TextFieldBuilder $typedName(const std::string& name, double width, double height, double fontSize) {
    return $label(name, width, height, fontSize).fontName(FontNames::GOTHIC).autoScale();
}

DisplayObjectInitializer<Quad> $strip(double windowWidth, double y, double height) {
    // Left free on both sides: a window of 290 gets a strip of 284, from x 3 to 287.
    constexpr double TRIM = 3;
    return $quad(windowWidth - 2 * TRIM, height, UiColors::BAND).pos(TRIM, y).untouchable();
}

}  // namespace game
