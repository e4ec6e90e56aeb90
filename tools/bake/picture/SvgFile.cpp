/*
 * Loads an SVG file into one tree that needs no other file, then renders its frames one at a time.
 * Loading parses the text and walks the tree: included files are loaded the same way and copied
 * in, pixel images become vector paths, and ids and references are collected across all the files.
 * Only then are the references checked and the frames listed. To render, a frame is wrapped in a
 * small document of its own, rasterised, and enlarged if it asks for a zoom.
 */
#include "bake/picture/SvgFile.h"

#include "bake/picture/PixelOps.h"
#include "bake/picture/Rasteriser.h"

#include <cmath>
#include <sstream>

namespace bake {
namespace {

/// The id that href="#id" or fill="url(#id)" names; empty for any other attribute.
std::string referencedId(pugi::xml_attribute attribute) {
    const std::string_view value = attribute.value();
    if (std::string_view(attribute.name()) == "href" && value.starts_with('#')) {
        return std::string(value.substr(1));
    }
    // In "url(#glow)" the bracket is at 9, so 9 - 5 = 4 letters are taken from position 5: "glow".
    return value.starts_with("url(#") ? std::string(value.substr(5, value.find(')') - 5)) : "";
}

/// For each colour, path data that covers its pixels: shapes stay sharp at any size, where an image would blur.
std::map<std::uint32_t, std::string> tracePixels(const Bitmap& bitmap) {
    std::map<std::uint32_t, std::string> paths;
    for (int y = 0; y < bitmap.height(); ++y) {
        // Each step jumps over the run just handled and resets its length to 1 before the next
        // pixel is looked at.
        for (int x = 0, run = 1; x < bitmap.width(); x += run, run = 1) {
            const std::uint32_t argb = bitmap.pixel(x, y);
            while (x + run < bitmap.width() && bitmap.pixel(x + run, y) == argb) {
                ++run;
            }
            if (argb >> 24 != 0) {
                // Each run becomes a rectangle one pixel high: two equal pixels at the start of
                // row 0 give "M0 0h2v1h-2z". Runs of one colour are joined into a single path.
                paths[argb] += fmt::format("M{} {}h{}v1h-{}z", x, y, run, run);
            }
        }
    }
    return paths;
}

std::optional<Rectangle> readGridOf(const SvgFile::Frame& frame) {
    const pugi::xml_attribute attribute = frame.element.attribute("data-grid");
    if (!attribute) {
        return std::nullopt;
    }
    Rectangle grid;
    if (!(std::istringstream(attribute.value()) >> grid.x >> grid.y >> grid.width >> grid.height)) {
        throw ContentError(frame.place, "data-grid should read \"x y width height\"");
    }
    return grid.scaled(PIXELS_PER_UNIT).rounded();
}

}  // namespace

SvgFile::SvgFile(Sources& sources, PixelLibrary& pixels, const std::string& path, const Place& namedAt)
    : _sources(sources), _pixels(pixels) {
    load(_document, path, namedAt);
    // Has to wait until everything is loaded, since a reference may point further down or into an
    // included file.
    checkReferences();

    const pugi::xml_node root = _document.document_element();
    for (const pugi::xml_node child : root.children("svg")) {
        if (const pugi::xml_attribute id = child.attribute("id")) {
            // Frames hold handles into the document's tree and not copies, so they are valid only
            // as long as this object. An <svg> from an included file is no frame, because it sits
            // inside a <defs> and is not a child of the root.
            _frames.push_back({id.value(), placeOf(child.offset_debug(), path), child});
        }
    }
    if (_frames.empty()) {
        _frames.push_back({stemOf(path), {path, 1}, root});
    }
}

void SvgFile::load(pugi::xml_document& document, const std::string& path, const Place& namedAt) {
    // Noted before the content is expanded, so that files which include each other do not recurse
    // forever.
    _includedFiles.insert(path);
    const std::string& text = _sources.read(path, namedAt);
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw ContentError(placeOf(result.offset, path), "{}", result.description());
    }
    // Each file is expanded while it is still its own document, because the offsets that give line
    // numbers refer to that file's text.
    expand(document.root(), path);
}

void SvgFile::expand(pugi::xml_node parent, const std::string& path) {
    const std::vector<pugi::xml_node> children(parent.begin(), parent.end());
    for (const pugi::xml_node element : children) {
        const Place place = placeOf(element.offset_debug(), path);
        for (const pugi::xml_attribute attribute : element.attributes()) {
            if (const std::string id = referencedId(attribute); !id.empty()) {
                // The first place that uses an id is kept; later ones do not replace it.
                _references.emplace(id, place);
            }
        }
        // The set is shared by the main file and its includes, so an id must be unique among all
        // of them.
        if (const pugi::xml_attribute id = element.attribute("id"); id && !_ids.insert(id.value()).second) {
            throw ContentError(place, "the id \"{}\" is taken", id.value());
        }

        const std::string_view tag = element.name();
        if (tag == "include") {
            include(element, place);
        } else if (tag == "image") {
            embedPixels(element, place);
        } else {
            expand(element, path);
        }
    }
}

void SvgFile::include(pugi::xml_node element, const Place& place) {
    const std::string path = resolvePath(place.file, element.attribute("href").value());
    // What stands in <defs> is not drawn itself but can be referred to. A file included before
    // leaves this element empty, as its content is in the tree already.
    element.set_name("defs");
    if (_includedFiles.contains(path)) {
        return;
    }
    pugi::xml_document included;
    load(included, path, place);
    for (const pugi::xml_node child : included.document_element()) {
        // Copied, because the included document ends with this method.
        element.append_copy(child);
    }
}

void SvgFile::embedPixels(pugi::xml_node image, const Place& place) {
    const Bitmap& bitmap = _pixels.resolve(image.attribute("href").value(), place).bitmap;
    const double scaleX = image.attribute("width").as_double(bitmap.width()) / bitmap.width();
    // Without a height the picture keeps its proportions: 16 x 8 pixels with a width of 32 give a
    // horizontal scale of 2, a height of 16 and a vertical scale of 2. Without a width either, a
    // pixel is one unit.
    const double scaleY = image.attribute("height").as_double(bitmap.height() * scaleX) / bitmap.height();
    const std::string transform = fmt::format("translate({} {}) scale({} {})", image.attribute("x").as_double(),
                                              image.attribute("y").as_double(), scaleX, scaleY);

    // The element is renamed in place, so its other attributes go on applying. The new transform
    // goes on an inner group and leaves one that the image already has alone.
    image.set_name("g");
    pugi::xml_node group = image.append_child("g");
    group.append_attribute("transform") = transform.c_str();
    // Without this, smoothed edges could show as fine lines between neighbouring runs. The stroke
    // is switched off below so that none is inherited.
    group.append_attribute("shape-rendering") = "crispEdges";
    group.append_attribute("stroke") = "none";
    for (const auto& [argb, outline] : tracePixels(bitmap)) {
        pugi::xml_node shape = group.append_child("path");
        // SVG wants alpha last: 0x80FF0000 becomes "#ff000080".
        shape.append_attribute("fill") = fmt::format("#{:06x}{:02x}", argb & 0xFFFFFF, argb >> 24).c_str();
        shape.append_attribute("d") = outline.c_str();
    }
}

void SvgFile::checkReferences() const {
    for (const auto& [id, place] : _references) {
        if (!_ids.contains(id)) {
            throw ContentError(place, "nothing has the id \"{}\"", id);
        }
    }
}

Place SvgFile::placeOf(std::ptrdiff_t offset, const std::string& path) const {
    const std::string_view before = std::string_view(_sources.read(path)).substr(0, offset);
    return {path, 1 + static_cast<int>(std::ranges::count(before, '\n'))};
}

Picture SvgFile::render(const Frame& frame) const {
    const pugi::xml_attribute zoom = frame.element.attribute("data-zoom");
    const auto pixelsAlong = [&](const char* side) {
        // With data-zoom the frame is first drawn at one pixel a unit and enlarged afterwards: a
        // width of 16 and a zoom of 4 give 16 pixels, then 64. A missing side counts as 0 and
        // fails the check below.
        return static_cast<int>(std::lround(frame.element.attribute(side).as_double() * (zoom ? 1 : PIXELS_PER_UNIT)));
    };
    const int width = pixelsAlong("width");
    const int height = pixelsAlong("height");
    if (width < 1 || height < 1) {
        throw ContentError(frame.place, "\"{}\" needs a width and a height", frame.name);
    }
    const Bitmap bitmap = rasteriseSvg(documentShowing(frame, !zoom.empty()), width, height, frame.place);
    return {frame.name, zoom ? zoomed(bitmap, zoom.as_int()) : bitmap, frame.place, !zoom.empty(), readGridOf(frame)};
}

std::string SvgFile::documentShowing(const Frame& frame, bool isCrisp) const {
    std::ostringstream text;
    // The view box has the frame's exact size while the pixel size is rounded, so the proportions
    // are given up to leave no margin.
    text << fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {} {}" preserveAspectRatio="none")"
                        R"( shape-rendering="{}">)",
                        frame.element.attribute("width").as_double(), frame.element.attribute("height").as_double(),
                        isCrisp ? "crispEdges" : "auto");
    const pugi::xml_node root = _document.document_element();
    if (frame.element == root) {
        root.print(text, "", pugi::format_raw);
    } else {
        text << "<defs>";
        // The whole root goes in, not just the frame, so that gradients and shapes defined
        // elsewhere in the tree can still be found.
        root.print(text, "", pugi::format_raw);
        text << fmt::format(R"(</defs><use href="#{}"/>)", frame.name);
    }
    text << "</svg>";
    return text.str();
}

}  // namespace bake
