#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/display/texture/Texture.h"

namespace platform {

enum class FontWeight { REGULAR, MEDIUM, BOLD };

/// A way of drawing the installed typefaces, perhaps with pictures for some characters (docs/formats.md). Lengths are
/// ems. A default font is the device font.
struct Font {
    struct Picture {
        TexturePtr texture;
        /// From the top left of the em square.
        Rectangle area;
        double advance = 0;
    };

    /// Throws an error that holds `fileName` when the description is unsound.
    static std::shared_ptr<const Font> parse(std::string_view xml, const TexturePtr& texture,
                                             std::string_view fileName);

    /// Whether the font has the character itself, without falling back on another typeface. Blanks always count.
    bool hasChar(char32_t character) const;
    bool hasChars(std::string_view text) const;

    FontWeight weight = FontWeight::REGULAR;
    double lineHeight = 1.25;
    double spacing = 0;
    std::uint32_t fillTop = 0xFFFFFF;
    std::uint32_t fillBottom = 0xFFFFFF;
    double outlineWidth = 0;
    std::uint32_t outlineColor = 0x000000;
    double outlineAlpha = 1;
    std::map<char32_t, Picture> pictures;
};

using FontPtr = std::shared_ptr<const Font>;

/// The named fonts of the running game.
class FontRegistry {
public:
    static FontRegistry& current();

    /// Registrations are counted, since two scenes may load one font.
    void add(const std::string& name, FontPtr font);
    void remove(std::string_view name);
    /// The registered font, or null.
    FontPtr find(std::string_view name) const;
    /// The registered font, or else the device font.
    FontPtr resolve(std::string_view name) const;

private:
    struct Registration {
        FontPtr font;
        int count = 0;
    };

    std::map<std::string, Registration, std::less<>> _fonts;
    FontPtr _deviceFont = std::make_shared<Font>();
};

}  // namespace platform
