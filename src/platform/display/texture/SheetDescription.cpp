/*
 * Turns an XML description of a picture's parts into Texture views and refuses what it does not
 * recognise. The constructor parses the document and checks its root; callers then pass elements
 * of that document back in to be read. Readers fetch attributes by name and throw with the text
 * that error() builds, so reading stops at the first bad element. frame() works in the pixels of
 * the sheet, while sliceGrid() hands back logical units.
 */
#include "platform/display/texture/SheetDescription.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <sstream>

#include "platform/core/Unicode.h"
#include "platform/display/Color.h"
#include "platform/io/Xml.h"

namespace platform {

SheetDescription::SheetDescription(std::string_view xml, const char* rootName, std::string_view fileName)
    : _document(parseXml(xml, fileName)), _fileName(fileName) {
    if (std::string_view(root().name()) != rootName) throw error(root(), fmt::format("should be <{}>", rootName));
}

FormatError SheetDescription::error(pugi::xml_node element, std::string_view complaint) const {
    return FormatError(
        fmt::format("{}: <{}> at byte {} {}", _fileName, element.name(), element.offset_debug(), complaint));
}

// An empty list allows no child elements at all. Only direct children are looked at, so the caller
// checks each level itself; comments pass.
void SheetDescription::requireChildren(pugi::xml_node element, std::initializer_list<std::string_view> names) const {
    for (const pugi::xml_node child : element.children()) {
        if (child.type() == pugi::node_element) {
            if (std::ranges::find(names, std::string_view(child.name())) == names.end())
                throw error(child, fmt::format("has no place in <{}>", element.name()));
        } else if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            throw error(element, "holds text");
        }
    }
}

void SheetDescription::requireAttributes(pugi::xml_node element, std::initializer_list<std::string_view> names) const {
    for (const pugi::xml_attribute attribute : element.attributes())
        if (std::ranges::find(names, std::string_view(attribute.name())) == names.end())
            throw error(element, fmt::format("has no attribute {}", attribute.name()));
}

double SheetDescription::number(pugi::xml_node element, const char* name, std::optional<double> fallback) const {
    const std::string_view text = element.attribute(name).value();
    // pugixml gives an empty string for a missing attribute, so one that is there but empty takes
    // the fallback too. Without a fallback, from_chars fails on the empty text and the error below
    // follows.
    if (text.empty() && fallback) return *fallback;
    double value = 0;
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be used up: "12px" stops at the p and is refused. from_chars also
    // accepts "inf" and "nan", which isfinite turns away.
    if (failure != std::errc{} || end != text.data() + text.size() || !std::isfinite(value))
        throw error(element, fmt::format("needs a number for {}", name));
    return value;
}

double SheetDescription::positiveNumber(pugi::xml_node element, const char* name,
                                        std::optional<double> fallback) const {
    const double value = number(element, name, fallback);
    if (value <= 0) throw error(element, fmt::format("needs a {} above 0", name));
    return value;
}

std::uint32_t SheetDescription::color(pugi::xml_node element, const char* name, std::uint32_t fallback) const {
    // Unlike in number(), only a missing attribute takes the fallback; an empty one goes to
    // parseColor.
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) return fallback;
    if (const auto color = parseColor(attribute.value())) return *color;
    throw error(element, fmt::format("needs a colour for {}", name));
}

TexturePtr SheetDescription::frame(pugi::xml_node element, const Texture& texture, double scale) const {
    // x and y count from the corner of `texture`, which may itself be part of a sheet: with that
    // corner at 100, 50, an x of 8 and a y of 4 give 108, 54 on the sheet.
    const Rectangle region = Rectangle{number(element, "x"), number(element, "y"), positiveNumber(element, "width"),
                                       positiveNumber(element, "height")}
                                 .translated(texture.pixelRegion().topLeft());
    if (!texture.pixelRegion().contains(region))
        throw FrameOutsidePictureError(error(element, "lies outside the picture").what());
    // The element's own sampling wins over its parent's; with neither, the text is empty and the
    // frame is smoothed.
    const std::string_view sampling =
        element.attribute("sampling").as_string(element.parent().attribute("sampling").value());
    // Smooth unless it says so: a misspelt word would smooth a pixel picture without a word.
    if (!sampling.empty() && sampling != "nearest")
        throw error(element, fmt::format("has no sampling \"{}\"", printable(sampling)));
    return std::make_shared<Texture>(texture.sheet(), region, scale, sampling == "nearest",
                                     sliceGrid(element, region, scale));
}

std::optional<Rectangle> SheetDescription::sliceGrid(pugi::xml_node element, const Rectangle& region,
                                                     double scale) const {
    if (!element.attribute("grid")) return {};
    Rectangle grid;
    std::istringstream numbers(element.attribute("grid").value());
    numbers >> grid.x >> grid.y >> grid.width >> grid.height;
    // Fewer than four numbers leave the stream failed. The grid counts from the frame's corner in
    // pixels, so it is moved there for the test; at a scale of 2, "8 8 16 16" then comes back as
    // 4, 4, 8, 8.
    if (!numbers || grid.isEmpty() || !region.contains(grid.translated(region.topLeft())))
        throw error(element, "needs a grid that lies inside it");
    return grid.scaled(1 / scale);
}

}  // namespace platform
