#pragma once

#include <cstdint>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "platform/core/Error.h"
#include "platform/display/texture/Texture.h"

namespace platform {

/// A frame that lies outside the picture it is described on: the description and the picture do not belong together,
/// and either may be the one that is not as it was made.
class FrameOutsidePictureError : public FormatError {
public:
    using FormatError::FormatError;
};

/// An XML file that describes parts of a texture. Every complaint names the file and the element.
class SheetDescription {
public:
    SheetDescription(std::string_view xml, const char* rootName, std::string_view fileName);

    pugi::xml_node root() const { return _document.document_element(); }
    FormatError error(pugi::xml_node element, std::string_view complaint) const;
    /// Throws for a child element of another name, or for text: a damaged name would otherwise drop its element.
    void requireChildren(pugi::xml_node element, std::initializer_list<std::string_view> names) const;
    /// Throws for an attribute of another name, which would otherwise be passed over for its default.
    void requireAttributes(pugi::xml_node element, std::initializer_list<std::string_view> names) const;

    /// Without a fallback the attribute is required.
    double number(pugi::xml_node element, const char* name, std::optional<double> fallback = {}) const;
    double positiveNumber(pugi::xml_node element, const char* name, std::optional<double> fallback = {}) const;
    std::uint32_t color(pugi::xml_node element, const char* name, std::uint32_t fallback) const;
    /// The part of `texture` that the element's x, y, width, height, sampling and grid describe. Throws a
    /// FrameOutsidePictureError for a part that `texture` does not hold.
    TexturePtr frame(pugi::xml_node element, const Texture& texture, double scale) const;

private:
    std::optional<Rectangle> sliceGrid(pugi::xml_node element, const Rectangle& region, double scale) const;

    pugi::xml_document _document;
    std::string _fileName;
};

}  // namespace platform
