#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/display/texture/Texture.h"

namespace platform {

/// Named frames of one texture. Frames that are still shown outlive their atlas.
class TextureAtlas {
public:
    /// An atlas without frames, to be given regions at run time.
    explicit TextureAtlas(TexturePtr texture);
    /// Reads the description of docs/formats.md; throws an error that holds `fileName` when it is unsound.
    static std::shared_ptr<TextureAtlas> parse(TexturePtr texture, std::string_view xml, std::string_view fileName);

    const TexturePtr& texture() const { return _texture; }

    /// The frame, or null.
    TexturePtr getTexture(std::string_view name) const;
    /// The frame; a missing one is reported as a defect and stood in for, so that the game goes on.
    TexturePtr requireTexture(std::string_view name) const;
    /// The frames whose names begin with the prefix, in the order of their names.
    std::vector<TexturePtr> getTextures(std::string_view prefix = {}) const;
    std::vector<std::string> getNames(std::string_view prefix = {}) const;

    /// Regions are in logical units. A name that is added again gets the later region.
    void addRegion(std::string name, const Rectangle& region);
    std::optional<Rectangle> getRegion(std::string_view name) const;

    /// Forgets the frames.
    void dispose() { _frames.clear(); }

private:
    TexturePtr _texture;
    std::map<std::string, TexturePtr, std::less<>> _frames;
};

using TextureAtlasPtr = std::shared_ptr<TextureAtlas>;

}  // namespace platform
