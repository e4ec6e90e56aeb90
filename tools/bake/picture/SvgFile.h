#pragma once

#include "bake/picture/PixelLibrary.h"

#include <pugixml.hpp>

namespace bake {

/// An SVG source with its includes and pixel grids filled in. docs/content.md describes what it may hold.
class SvgFile {
public:
    SvgFile(Sources& sources, PixelLibrary& pixels, const std::string& path, const Place& namedAt = {});

    struct Frame {
        std::string name;
        Place place;
        pugi::xml_node element;
    };

    /// The <svg id> children of the root; a file without any is one frame, named after the file.
    const std::vector<Frame>& frames() const { return _frames; }

    Picture render(const Frame& frame) const;

private:
    void load(pugi::xml_document& document, const std::string& path, const Place& namedAt);
    void expand(pugi::xml_node parent, const std::string& path);
    void include(pugi::xml_node element, const Place& place);
    void embedPixels(pugi::xml_node image, const Place& place);
    void checkReferences() const;
    Place placeOf(std::ptrdiff_t offset, const std::string& path) const;
    std::string documentShowing(const Frame& frame, bool isCrisp) const;

    Sources& _sources;
    PixelLibrary& _pixels;
    pugi::xml_document _document;
    std::vector<Frame> _frames;
    std::set<std::string> _includedFiles;
    std::set<std::string> _ids;
    std::map<std::string, Place> _references;
};

}  // namespace bake
