/*
 * Builds a map from names to views of one texture, either from an XML description or region by
 * region at run time. parse() checks the description against the picture's name, then lets
 * SheetDescription read each element into a frame; an error on the way leaves the caller without
 * an atlas. Lookups hand out shared pointers, so clearing the map does not end a frame that is in
 * use.
 */
#include "platform/display/texture/TextureAtlas.h"

#include <fmt/format.h>

#include <filesystem>

#include "platform/core/Runtime.h"
#include "platform/core/Unicode.h"
#include "platform/display/texture/SheetDescription.h"

namespace platform {

TextureAtlas::TextureAtlas(TexturePtr texture) : _texture(nonNullTexture(std::move(texture))) {}

TextureAtlasPtr TextureAtlas::parse(TexturePtr texture, std::string_view xml, std::string_view fileName) {
    const SheetDescription description(xml, "TextureAtlas", fileName);
    // Every atlas names its picture, which lies beside it under its own name: another name, or none, and the
    // description was damaged or is not this picture's.
    const std::string picture = std::filesystem::path(fileName).stem().string() + ".png";
    // For "ui/buttons.xml" the name has to be "buttons.png", without a folder. A missing attribute
    // reads as empty and so fails here too.
    if (const std::string_view named = description.root().attribute("imagePath").value(); named != picture) {
        throw description.error(description.root(),
                                fmt::format("names the picture \"{}\" for {}", printable(named), picture));
    }
    // The constructor refuses a null texture, so this has to come before the scale is read.
    // `texture` is moved from here on; the atlas has it.
    auto atlas = std::make_shared<TextureAtlas>(std::move(texture));
    // A frame takes its own scale, else the atlas's, else the texture's.
    const double atlasScale = description.positiveNumber(description.root(), "scale", atlas->_texture->scale());
    // The loop below asks for SubTexture elements alone and would pass over a misspelt one in
    // silence.
    description.requireChildren(description.root(), {"SubTexture"});
    for (const pugi::xml_node element : description.root().children("SubTexture")) {
        description.requireChildren(element, {});
        const std::string name = element.attribute("name").value();
        if (name.empty()) throw description.error(element, "needs a name");
        const double scale = description.positiveNumber(element, "scale", atlasScale);
        atlas->_frames[name] = description.frame(element, *atlas->_texture, scale);
    }
    return atlas;
}

TexturePtr TextureAtlas::getTexture(std::string_view name) const {
    const auto found = _frames.find(name);
    return found == _frames.end() ? nullptr : found->second;
}

TexturePtr TextureAtlas::requireTexture(std::string_view name) const {
    if (TexturePtr frame = getTexture(name)) return frame;
    Runtime::reportDefect(fmt::format("The atlas has no frame \"{}\"", name));
    // An opaque magenta square, made anew for each call and not kept, so getTexture() still gives
    // null for the name.
    return Texture::fromColor(16, 16, 0xFFFF00FF);
}

std::vector<std::string> TextureAtlas::getNames(std::string_view prefix) const {
    std::vector<std::string> names;
    // The map sorts names by their characters, not by number: "walk_10" comes before "walk_2", so
    // numbered frames need leading zeros to play in order.
    for (const auto& [name, frame] : _frames)
        if (name.starts_with(prefix)) names.push_back(name);
    return names;
}

std::vector<TexturePtr> TextureAtlas::getTextures(std::string_view prefix) const {
    std::vector<TexturePtr> frames;
    for (const std::string& name : getNames(prefix)) frames.push_back(getTexture(name));
    return frames;
}

void TextureAtlas::addRegion(std::string name, const Rectangle& region) {
    _frames[std::move(name)] = _texture->subTexture(region);
}

std::optional<Rectangle> TextureAtlas::getRegion(std::string_view name) const {
    const TexturePtr frame = getTexture(name);
    if (!frame) return {};
    // Undoes the move to the sheet, then the scale: with the texture's corner at 100, 40, a frame
    // at 120, 60 of 32 by 32 pixels and a scale of 2 gives 10, 10, 16, 16. The scale is the
    // frame's own, which a description may set apart from the texture's.
    return frame->pixelRegion().translated(_texture->pixelRegion().topLeft() * -1).scaled(1 / frame->scale());
}

}  // namespace platform
