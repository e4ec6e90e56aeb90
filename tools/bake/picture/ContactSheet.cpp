/*
 * Lays pictures out on one sheet for viewing, each on a lighter backing with its name below. Every
 * picture first gets a cell with room for its enlarged pixels and label, then the packer places
 * the cells in rows, and last the pictures and a single layer of labels are drawn at those places.
 * Pictures and cells are matched by index throughout.
 */
#include "bake/picture/ContactSheet.h"

#include "bake/picture/Packer.h"
#include "bake/picture/PixelOps.h"
#include "bake/picture/Rasteriser.h"

#include <pugixml.hpp>

#include <sstream>

namespace bake {
namespace {

constexpr int SHEET_WIDTH = 1600;
constexpr int CELL_MARGIN = 6;
constexpr int LABEL_SIZE = 12;
constexpr std::uint32_t SHEET_COLOUR = 0xFF3A4660;
/// A little lighter than the sheet, so that each picture's bounds show.
constexpr std::uint32_t BACKING_COLOUR = 0xFF4B5A76;

PackedBox cellFor(const Picture& picture, int zoom) {
    // An estimate of half the font size for each byte of the name, so ten bytes take 60 pixels.
    const int labelWidth = static_cast<int>(picture.name.size()) * LABEL_SIZE / 2;
    // A 32 by 32 picture at zoom 2 with a five-letter name needs max(64, 30) + 12 = 76 by 64 + 12
    // + 12 = 88.
    return {std::max(picture.bitmap.width() * zoom, labelWidth) + 2 * CELL_MARGIN,
            picture.bitmap.height() * zoom + LABEL_SIZE + 2 * CELL_MARGIN};
}

Bitmap drawLabels(const std::vector<Picture>& pictures, const std::vector<PackedBox>& cells, const Bitmap& sheet) {
    pugi::xml_document labels;
    pugi::xml_node root = labels.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The view box equals the size in pixels, so cell positions can be used as SVG coordinates
    // unchanged.
    root.append_attribute("viewBox") = fmt::format("0 0 {} {}", sheet.width(), sheet.height()).c_str();
    root.append_attribute("style") =
        fmt::format("font-family:'M PLUS 1 Code';font-size:{}px;fill:#fff;text-anchor:middle", LABEL_SIZE).c_str();
    for (std::size_t index = 0; index < cells.size(); ++index) {
        pugi::xml_node label = root.append_child("text");
        // The anchor is the middle of the text, hence the cell's centre. The y is that of the
        // baseline, just above the bottom margin.
        label.append_attribute("x") = cells[index].x + cells[index].width / 2;
        label.append_attribute("y") = cells[index].y + cells[index].height - CELL_MARGIN;
        label.text() = pictures[index].name.c_str();
    }
    std::ostringstream text;
    labels.print(text);
    return rasteriseSvg(text.str(), sheet.width(), sheet.height(), {});
}

}  // namespace

std::vector<std::uint8_t> contactSheet(const std::vector<Picture>& pictures, int zoom) {
    std::vector<PackedBox> cells(pictures.size());
    std::vector<PackedBox*> inOrder;
    for (std::size_t index = 0; index < cells.size(); ++index) {
        cells[index] = cellFor(pictures[index], zoom);
        // The packer writes positions through these pointers. They stay valid because the vector
        // has its full size from the start.
        inOrder.push_back(&cells[index]);
    }
    const PackedBox bounds = packInRows(inOrder, SHEET_WIDTH);

    // Without pictures the bounds are 0 by 0, and the sheet becomes a single pixel.
    Bitmap sheet(std::max(bounds.width, 1), std::max(bounds.height, 1), SHEET_COLOUR);
    for (std::size_t index = 0; index < cells.size(); ++index) {
        const Bitmap enlarged = zoomed(pictures[index].bitmap, zoom);
        Bitmap backed(enlarged.width(), enlarged.height(), BACKING_COLOUR);
        backed.draw(enlarged, 0, 0);
        sheet.draw(backed, cells[index].x + (cells[index].width - backed.width()) / 2, cells[index].y + CELL_MARGIN);
    }
    sheet.draw(drawLabels(pictures, cells, sheet), 0, 0);
    return sheet.encodePng();
}

}  // namespace bake
