#pragma once

#include <string>

#include "platform/display/SlicedImage.h"
#include "platform/text/TextField.h"

namespace platform {

/// The one look of all controls: light text on dark, rounded plates.
class Theme {
public:
    static constexpr double CONTROL_HEIGHT = 28;
    static constexpr double FONT_SIZE = 12;
    static constexpr double PADDING = 10;

    static constexpr std::uint32_t TEXT = 0xFFFFFF;
    static constexpr std::uint32_t FACE = 0x596080;
    static constexpr std::uint32_t QUIET_FACE = 0x3B4059;
    static constexpr std::uint32_t ACCENT = 0xD9822B;
    static constexpr std::uint32_t WELL = 0x12131C;
    static constexpr std::uint32_t ROW = 0x252838;
    static constexpr std::uint32_t THUMB = 0xE8EAF2;

    static Theme& current();

    /// Controls that are made afterwards write in this font.
    void setFontName(std::string name) { _fontName = std::move(name); }
    TextFormat textFormat(HAlign align) const;

    Ref<Scale9Image> makePlate(std::uint32_t color) const;
    /// An untouchable text that shrinks to fit the size it is given.
    Ref<TextField> makeLabel(std::string text, HAlign align = HAlign::CENTER) const;

private:
    static TexturePtr drawDisc();

    std::string _fontName = "_ゴシック";
    TexturePtr _disc = drawDisc();
};

}  // namespace platform
