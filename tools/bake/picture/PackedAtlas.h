#pragma once

#include "bake/picture/Picture.h"

#include <vector>

namespace bake {

/// Pictures packed into one, with the description that docs/formats.md defines.
struct PackedAtlas {
    Bitmap image;
    std::string xml;
};

/// `name` is the atlas's file name without folder and extension.
PackedAtlas packAtlas(const std::string& name, const std::vector<Picture>& pictures);

}  // namespace bake
