#pragma once

#include "game/display/packer/PackedSheet.h"

namespace game {

/// Packs bitmaps that are only known at run time, such as the shadows of a battle, into one atlas.
class TexturePacker : public PackedSheet {
public:
    static TexturePacker build(int width, int height, int border, int scale) { return {width, height, border, scale}; }

    /// Throws when the bitmap finds no place.
    TexturePacker& add(std::string name, const Bitmap& bitmap);

private:
    using PackedSheet::PackedSheet;
};

}  // namespace game
