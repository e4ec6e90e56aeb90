/*
 * Turns the filled sheet and its regions into an atlas; the rvalue `pack` gives the sheet's pixels
 * away.
 */
#include "game/display/packer/PackedSheet.h"

namespace game {

PackedSheet::PackedSheet(int width, int height, int border, int scale)
    : _sheet(width, height), _space(width, height, border), _scale(scale) {}

TextureAtlasPtr PackedSheet::pack() const& {
    return packInto(Texture::fromBitmap(_sheet, _scale));
}

TextureAtlasPtr PackedSheet::pack() && {
    return packInto(Texture::fromBitmap(std::move(_sheet), _scale));
}

TextureAtlasPtr PackedSheet::packInto(TexturePtr texture) const {
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    // Regions are kept in pixels, but the atlas takes logical units: at scale 2, a width of 30
    // becomes 15.
    for (const Region& region : _regions) atlas->addRegion(region.name, region.pixels.scaled(1.0 / _scale));
    return atlas;
}

}  // namespace game
