#pragma once

#include <cstdint>

namespace platform {

/// A display object with one colour, 0xRRGGBB: quads, images, sliced images and text fields.
class Colorable {
public:
    virtual std::uint32_t color() const = 0;
    virtual void setColor(std::uint32_t color) = 0;

protected:
    ~Colorable() = default;
};

}  // namespace platform
