#pragma once

#include <array>
#include <cstdint>

#include "platform/display/geometry/Rectangle.h"
#include "platform/display/texture/Texture.h"

namespace platform {

/// AUTO takes the parent's mode.
enum class BlendMode : std::uint8_t { AUTO, NORMAL, ADD, SCREEN, MULTIPLY };

/// A coloured, perhaps textured rectangle: everything on the screen is made of these.
struct Facet {
    struct Corner {
        std::uint32_t color = 0xFFFFFF;
        float alpha = 1;
    };

    Rectangle area;
    /// Null for plain colour.
    TexturePtr texture;
    TextureSmoothing smoothing = TextureSmoothing::BILINEAR;
    /// Top left, top right, bottom left, bottom right.
    std::array<Corner, 4> corners;

    void setColor(std::uint32_t color) {
        for (Corner& corner : corners) corner.color = color;
    }
};

}  // namespace platform
