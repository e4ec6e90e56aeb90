#pragma once

#include <string>
#include <vector>

#include "game/display/packer/SheetSpace.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/display/texture/TextureAtlas.h"

namespace game {

/// A sheet that is filled at run time, with a named region for each item.
class PackedSheet {
public:
    /// An atlas over a new texture of the sheet as it is now. A name that was added twice gets its later region.
    TextureAtlasPtr pack() const&;
    /// The same, for a sheet that is done: the texture takes its pixels rather than a copy.
    TextureAtlasPtr pack() &&;

    const Bitmap& bitmapData() const { return _sheet; }
    int textureNum() const { return static_cast<int>(_regions.size()); }
    const SheetSpace& space() const { return _space; }

protected:
    struct Region {
        std::string name;
        Rectangle pixels;
    };

    /// Lengths are pixels, and `scale` is pixels to a logical unit.
    PackedSheet(int width, int height, int border, int scale);

    Bitmap _sheet;
    SheetSpace _space;
    std::vector<Region> _regions;

private:
    TextureAtlasPtr packInto(TexturePtr texture) const;

    int _scale;
};

}  // namespace game
