#pragma once

#include "bake/core/ContentError.h"
#include "platform/display/texture/Bitmap.h"

#include <optional>
#include <string>

namespace bake {

/// Pixels of a baked file to one logical unit of the screen.
constexpr int PIXELS_PER_UNIT = 2;

/// A named picture at the size at which it is baked.
struct Picture {
    std::string name;
    Bitmap bitmap;
    /// Where it is drawn, for errors.
    Place place;
    /// Pixel art that the game must never smooth.
    bool isCrisp = false;
    /// The stretched centre of a nine-slice, in pixels.
    std::optional<Rectangle> grid;
};

}  // namespace bake
