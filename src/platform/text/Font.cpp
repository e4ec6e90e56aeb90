/*
 * Reads a font's XML description into a Font, and keeps the running game's fonts by name.
 * Font::parse checks the name and the top elements first, then reads the values over the defaults
 * of a fresh Font, and last cuts the pictures out of the texture. FontRegistry counts how often a
 * name was added and forgets it when it has been removed as often. Fonts are handed out as shared
 * pointers, so a text can keep one that the registry has let go.
 */
#include "platform/text/Font.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/core/Runtime.h"
#include "platform/core/Unicode.h"
#include "platform/display/texture/SheetDescription.h"
#include "platform/text/LineBreaking.h"
#include "platform/text/Typefaces.h"

namespace platform {

namespace {

FontWeight readWeight(const SheetDescription& description) {
    const std::string_view name = description.root().attribute("weight").as_string("regular");
    if (name == "regular") return FontWeight::REGULAR;
    if (name == "medium") return FontWeight::MEDIUM;
    if (name == "bold") return FontWeight::BOLD;
    throw description.error(description.root(), "has an unknown weight");
}

// Pixels of the texture become ems here, so that one description serves text of any size. A
// character listed twice keeps its last picture.
std::map<char32_t, Font::Picture> readPictures(const SheetDescription& description, const TexturePtr& texture) {
    std::map<char32_t, Font::Picture> pictures;
    const pugi::xml_node list = description.root().child("pictures");
    description.requireChildren(list, {"glyph"});
    description.requireAttributes(list, {"size", "sampling"});
    for (const pugi::xml_node glyph : list.children("glyph")) {
        description.requireChildren(glyph, {});
        description.requireAttributes(
            glyph, {"char", "x", "y", "width", "height", "left", "top", "advance", "sampling", "grid"});
        const std::u32string character = toUtf32(glyph.attribute("char").value());
        // One code point, not one visible sign: an emoji followed by its presentation selector is
        // two and is refused.
        if (character.size() != 1) throw description.error(glyph, "needs one character");
        // Read for each glyph rather than once before the loop, so that the size is asked for only
        // when there is a picture.
        const double emPixels = description.positiveNumber(list, "size");
        const TexturePtr frame = description.frame(glyph, *nonNullTexture(texture), 1);
        const Rectangle area{description.number(glyph, "left", 0), description.number(glyph, "top", 0), frame->width(),
                             frame->height()};
        // With a size of 32, a glyph 16 wide at left 4 begins at 0.125 em and is 0.5 em wide;
        // without an advance of its own it moves the pen by that width, 0.5 em.
        pictures[character.front()] = {frame, area.scaled(1 / emPixels),
                                       description.number(glyph, "advance", area.width) / emPixels};
    }
    return pictures;
}

}  // namespace

FontPtr Font::parse(std::string_view xml, const TexturePtr& texture, std::string_view fileName) {
    const SheetDescription description(xml, "font", fileName);
    const pugi::xml_node root = description.root();
    // Every font looks like any other to the reader: only its name tells one that was put in another's place.
    const std::string_view name = root.attribute("name").value();
    // The folder and the extension do not count: "fonts/title.xml" must hold the font "title".
    const std::string ownName = std::filesystem::path(fileName).stem().string();
    if (name != ownName) throw description.error(root, fmt::format("is the font \"{}\", not \"{}\"", name, ownName));
    description.requireChildren(root, {"fill", "outline", "pictures"});
    for (const char* piece : {"fill", "outline"}) description.requireChildren(root.child(piece), {});
    description.requireAttributes(root, {"name", "weight", "lineHeight", "spacing"});
    description.requireAttributes(root.child("fill"), {"top", "bottom"});
    description.requireAttributes(root.child("outline"), {"width", "color", "alpha"});
    // In pugixml a child that is not there is an empty node, whose attributes read as missing, so
    // both elements may be left out.
    const pugi::xml_node fill = root.child("fill");
    const pugi::xml_node outline = root.child("outline");
    auto font = std::make_shared<Font>();
    font->weight = readWeight(description);
    font->lineHeight = description.positiveNumber(root, "lineHeight", font->lineHeight);
    font->spacing = description.number(root, "spacing", font->spacing);
    font->fillTop = description.color(fill, "top", font->fillTop);
    font->fillBottom = description.color(fill, "bottom", font->fillBottom);
    // In ems, so that no rim is wider than half the font size: 0.8 becomes 0.5.
    font->outlineWidth = std::clamp(description.number(outline, "width", font->outlineWidth), 0.0, 0.5);
    font->outlineColor = description.color(outline, "color", font->outlineColor);
    font->outlineAlpha = std::clamp(description.number(outline, "alpha", font->outlineAlpha), 0.0, 1.0);
    font->pictures = readPictures(description, texture);
    return font;
}

bool Font::hasChar(char32_t character) const {
    if (isBlank(character) || pictures.contains(character)) return true;
    // The lookup may answer with a glyph from another typeface, which draws the character but does
    // not make it this font's own.
    const Typefaces::CharInfo& info = Typefaces::current().lookUp(character, weight);
    return !info.isFallback && !info.isMissing();
}

// True for an empty text.
bool Font::hasChars(std::string_view text) const {
    return std::ranges::all_of(toUtf32(text), [this](char32_t character) { return hasChar(character); });
}

FontRegistry& FontRegistry::current() {
    return single<FontRegistry>();
}

void FontRegistry::add(const std::string& name, FontPtr font) {
    // A new name starts at a count of 0. Adding a name again replaces its font for later lookups
    // and raises the count, so two adds need two removes.
    Registration& registration = _fonts[name];
    registration.font = std::move(font);
    ++registration.count;
}

void FontRegistry::remove(std::string_view name) {
    // An unknown name is passed over without counting; the decrement runs only once the name has
    // been found.
    if (const auto found = _fonts.find(name); found != _fonts.end() && --found->second.count == 0) _fonts.erase(found);
}

FontPtr FontRegistry::find(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found == _fonts.end() ? nullptr : found->second.font;
}

FontPtr FontRegistry::resolve(std::string_view name) const {
    const FontPtr font = find(name);
    return font ? font : _deviceFont;
}

}  // namespace platform
