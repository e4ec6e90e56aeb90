#include "bake/picture/PackedAtlas.h"

#include "bake/picture/Packer.h"

#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace bake {
namespace {

/// Each frame's outermost pixels are repeated this far around it, so that smoothing never reaches a neighbour.
constexpr int BLEED = 1;

/// Whether the picture is made of `side` by `side` squares of one colour each, laid from its corner, along whose edges
/// its nine-slice grid runs.
bool isMadeOfSquares(const Picture& picture, int side) {
    const Bitmap& bitmap = picture.bitmap;
    const auto fits = [side](double length) { return std::fmod(length, side) == 0; };
    if (!fits(bitmap.width()) || !fits(bitmap.height())) return false;
    if (const auto& grid = picture.grid;
        grid && !(fits(grid->x) && fits(grid->y) && fits(grid->width) && fits(grid->height))) {
        return false;
    }
    for (int y = 0; y < bitmap.height(); ++y) {
        for (int x = 0; x < bitmap.width(); ++x) {
            if (bitmap.at(x, y) != bitmap.at(x - x % side, y - y % side)) return false;
        }
    }
    return true;
}

/// A picture as the atlas holds it.
struct StoredFrame {
    Bitmap pixels;
    /// The picture's pixels to one stored pixel along each side.
    int side = 1;
};

/// Pixel art that is made of squares is kept at one pixel a square: the game never smooths it, and the frame's scale
/// stretches it back.
StoredFrame store(const Picture& picture) {
    for (const int side : {4, 2}) {
        if (picture.isCrisp && isMadeOfSquares(picture, side)) {
            const Bitmap& bitmap = picture.bitmap;
            return {bitmap.resized(bitmap.width() / side, bitmap.height() / side, false), side};
        }
    }
    return {picture.bitmap};
}

void copyWithBleed(Bitmap& atlas, const Bitmap& frame, const PackedBox& box) {
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            atlas.at(box.x + x, box.y + y) =
                frame.at(std::clamp(x - BLEED, 0, frame.width() - 1), std::clamp(y - BLEED, 0, frame.height() - 1));
        }
    }
}

void describeFrame(pugi::xml_node element, const Picture& picture, const StoredFrame& stored, const PackedBox& box) {
    element.append_attribute("name") = picture.name.c_str();
    element.append_attribute("x") = box.x + BLEED;
    element.append_attribute("y") = box.y + BLEED;
    element.append_attribute("width") = stored.pixels.width();
    element.append_attribute("height") = stored.pixels.height();
    if (stored.side != 1) {
        element.append_attribute("scale") = static_cast<double>(PIXELS_PER_UNIT) / stored.side;
    }
    if (picture.isCrisp) {
        element.append_attribute("sampling") = "nearest";
    }
    if (const auto& grid = picture.grid) {
        const Rectangle cells = grid->scaled(1.0 / stored.side);
        element.append_attribute("grid") =
            fmt::format("{} {} {} {}", cells.x, cells.y, cells.width, cells.height).c_str();
    }
}

}  // namespace

PackedAtlas packAtlas(const std::string& name, const std::vector<Picture>& pictures) {
    std::vector<StoredFrame> frames;
    std::vector<PackedBox> boxes;
    for (const Picture& picture : pictures) {
        const StoredFrame& frame = frames.emplace_back(store(picture));
        boxes.push_back({frame.pixels.width() + 2 * BLEED, frame.pixels.height() + 2 * BLEED});
    }
    const PackedBox bounds = packTightly(boxes);
    Bitmap image(std::max(bounds.width, 1), std::max(bounds.height, 1));

    pugi::xml_document description;
    pugi::xml_node root = description.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (name + ".png").c_str();
    root.append_attribute("scale") = PIXELS_PER_UNIT;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        copyWithBleed(image, frames[index].pixels, boxes[index]);
        describeFrame(root.append_child("SubTexture"), pictures[index], frames[index], boxes[index]);
    }

    std::ostringstream xml;
    description.save(xml, "  ");
    return {std::move(image), xml.str()};
}

}  // namespace bake
