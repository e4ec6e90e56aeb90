#pragma once

#include "bake/picture/PixelLibrary.h"

namespace bake {

/// The side of a figure and of a tile as drawn. Both are baked twice as large.
constexpr int DRAWN_SIDE = 12;

/// The pictures of all *.px files of one folder, as its tables name them: "slime", or "slime/gG>rR" to recolour it.
class Drawings {
public:
    Drawings(Sources& sources, const std::string& folder);

    Bitmap get(const std::string& reference, const SourceLine& line) const;

private:
    PixelLibrary _library;
    std::vector<const PixelFile*> _files;
};

}  // namespace bake
