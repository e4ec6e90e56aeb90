#pragma once

#include <compare>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "platform/display/geometry/Rectangle.h"

namespace platform {

/// Where pixel art that is drawn `zoom` times as large lies in a picture: in cells `cell` pixels square, `pitch` pixels
/// apart, the first `margin` pixels from the top left, each made of squares `zoom` pixels large. What lies between the
/// cells, such as a border that keeps smoothing off a neighbour, is never drawn.
struct PixelArtGrid {
    int zoom = 2;
    int cell = 0;
    int pitch = 0;
    int margin = 0;

    /// Cells and their spacing are whole squares.
    bool isSound() const;
    bool operator==(const PixelArtGrid&) const = default;
    auto operator<=>(const PixelArtGrid&) const = default;
};

/// A picture in memory: rows from the top, straight (not premultiplied) alpha. Colours are 0xAARRGGBB.
class Bitmap {
public:
    struct Pixel {
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        std::uint8_t alpha = 0;

        static Pixel fromArgb(std::uint32_t argb) {
            return {static_cast<std::uint8_t>(argb >> 16), static_cast<std::uint8_t>(argb >> 8),
                    static_cast<std::uint8_t>(argb), static_cast<std::uint8_t>(argb >> 24)};
        }
        std::uint32_t argb() const;
        /// This pixel laid over another.
        Pixel over(Pixel below) const;
        Pixel premultiplied() const;
        Pixel unpremultiplied() const;
        bool operator==(const Pixel&) const = default;
    };

    static constexpr int MAX_SIDE = 8192;

    Bitmap() = default;
    /// Throws when a side is negative or above MAX_SIDE.
    Bitmap(int width, int height, std::uint32_t argb = 0);

    /// Throws an error that holds `name` when the bytes are no sound PNG.
    static Bitmap decodePng(std::span<const std::uint8_t> bytes, std::string_view name);
    /// Pixel art at its own size, a pixel a square of the grid, when every square of every cell is of one colour; none
    /// when one is not, or when the PNG is of a kind that only `decodePng` reads, such as an interlaced or a damaged
    /// one, which that names. The picture is never held at its drawn size.
    struct PixelArt;
    static std::optional<PixelArt> decodePixelArtPng(std::span<const std::uint8_t> bytes, const PixelArtGrid& grid);
    static Bitmap loadPng(const std::filesystem::path& path);
    std::vector<std::uint8_t> encodePng() const;
    /// Makes the folders that the path needs.
    void savePng(const std::filesystem::path& path) const;

    int width() const { return _width; }
    int height() const { return _height; }
    Rectangle rect() const { return {0, 0, static_cast<double>(_width), static_cast<double>(_height)}; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < _width && y < _height; }

    /// Outside the picture, reading gives transparent black and writing does nothing.
    std::uint32_t pixel(int x, int y) const { return contains(x, y) ? at(x, y).argb() : 0; }
    void setPixel(int x, int y, std::uint32_t argb);
    /// Unchecked.
    Pixel& at(int x, int y) { return _pixels[y * _width + x]; }
    const Pixel& at(int x, int y) const { return _pixels[y * _width + x]; }
    std::span<Pixel> pixels() { return _pixels; }
    std::span<const Pixel> pixels() const { return _pixels; }

    /// Replaces the pixels of the area.
    void fillRect(const Rectangle& area, std::uint32_t argb);
    /// Lays a smooth-edged ellipse over the picture.
    void fillEllipse(const Rectangle& box, std::uint32_t argb);
    /// Replaces the pixels from (x, y) on by an area of another picture.
    void copyPixels(const Bitmap& source, const Rectangle& area, int x, int y);
    /// Lays another picture over this one.
    void draw(const Bitmap& source, int x, int y);

    /// Convert every pixel to and from the form that the graphics card blends.
    void premultiply();
    void unpremultiply();

    Bitmap cropped(const Rectangle& area) const;
    /// Stretched to another size, smoothly or by repeating pixels.
    Bitmap resized(int width, int height, bool smooth) const;

    bool operator==(const Bitmap&) const = default;

private:
    Pixel sampleSmoothly(double x, double y) const;

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

struct Bitmap::PixelArt {
    Bitmap pixels;
    /// Of the picture as drawn.
    int width = 0;
    int height = 0;
};

}  // namespace platform
