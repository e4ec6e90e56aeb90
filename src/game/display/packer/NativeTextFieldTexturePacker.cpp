#include "game/display/packer/NativeTextFieldTexturePacker.h"

namespace game {

bool NativeTextFieldTexturePacker::add(std::string name, const TextField* field) {
    const auto cell = _space.reserve(field->width(), field->height());
    if (!cell) return false;

    // A glow spills into the border, which the region takes in on the right and at the bottom.
    const int border = _space.border();
    _sheet.draw(field->drawToBitmap(1, border), toInt32(cell->x), toInt32(cell->y));
    _regions.push_back(
        {std::move(name), Rectangle::fromEdges(cell->x + border, cell->y + border, cell->right(), cell->bottom())});
    return true;
}

}  // namespace game
