/*
 * Reserves a cell, copies the bitmap inside its border and records that inner area as the region;
 * a full sheet throws before anything is drawn or recorded.
 */
#include "game/display/packer/TexturePacker.h"

namespace game {

TexturePacker& TexturePacker::add(std::string name, const Bitmap& bitmap) {
    const auto cell = _space.reserve(bitmap.width(), bitmap.height());
    if (!cell) throw Error("テクスチャへのビットマップ追加に失敗しました");

    const Rectangle inside = cell->inflated(-_space.border(), -_space.border());
    _sheet.copyPixels(bitmap, bitmap.rect(), toInt32(inside.x), toInt32(inside.y));
    _regions.push_back({std::move(name), inside});
    return *this;
}

}  // namespace game
