#include "bake/picture/PackedAtlas.h"

#include "bake/picture/Packer.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

/// Each frame's outermost pixels are repeated this far around it, so that smoothing never reaches a neighbour.
constexpr int BLEED = 1;

void copyWithBleed(Bitmap& atlas, const Bitmap& frame, const PackedBox& box) {
    for (int y = 0; y < box.height; ++y) {
        for (int x = 0; x < box.width; ++x) {
            atlas.at(box.x + x, box.y + y) =
                frame.at(std::clamp(x - BLEED, 0, frame.width() - 1), std::clamp(y - BLEED, 0, frame.height() - 1));
        }
    }
}

void describeFrame(pugi::xml_node element, const Picture& picture, const PackedBox& box) {
    element.append_attribute("name") = picture.name.c_str();
    element.append_attribute("x") = box.x + BLEED;
    element.append_attribute("y") = box.y + BLEED;
    element.append_attribute("width") = picture.bitmap.width();
    element.append_attribute("height") = picture.bitmap.height();
    if (picture.isCrisp) {
        element.append_attribute("sampling") = "nearest";
    }
    if (const auto& grid = picture.grid) {
        element.append_attribute("grid") =
            fmt::format("{} {} {} {}", grid->x, grid->y, grid->width, grid->height).c_str();
    }
}

}  // namespace

PackedAtlas packAtlas(const std::string& name, const std::vector<Picture>& pictures) {
    std::vector<PackedBox> boxes;
    for (const Picture& picture : pictures) {
        boxes.push_back({picture.bitmap.width() + 2 * BLEED, picture.bitmap.height() + 2 * BLEED});
    }
    const PackedBox bounds = packTightly(boxes);
    Bitmap image(std::max(bounds.width, 1), std::max(bounds.height, 1));

    pugi::xml_document description;
    pugi::xml_node root = description.append_child("TextureAtlas");
    root.append_attribute("imagePath") = (name + ".png").c_str();
    root.append_attribute("scale") = PIXELS_PER_UNIT;
    for (std::size_t index = 0; index < pictures.size(); ++index) {
        copyWithBleed(image, pictures[index].bitmap, boxes[index]);
        describeFrame(root.append_child("SubTexture"), pictures[index], boxes[index]);
    }

    std::ostringstream xml;
    description.save(xml, "  ");
    return {std::move(image), xml.str()};
}

}  // namespace bake
