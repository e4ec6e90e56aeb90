#pragma once

#include <string>

#include "kestrun/Prelude.h"
#include "platform/native/StageText.h"

namespace kestrun {

struct StageTextStyle {
    bool editable = false;
    /// In logical units.
    int fontSize = 12;
    bool multiline = false;
    bool bold = false;
    std::uint32_t color = 0x000000;
    HAlign align = HAlign::LEFT;
    bool visible = true;
};

struct StageTextHelper {
    StageTextHelper() = delete;

    /// Shows a native field over an area of the stage, until it is disposed.
    static Ref<StageText> creaate(const std::string& text, const Rectangle& area, const StageTextStyle& style);
    /// An estimate of the height that the text needs in a field of that width. Empty lines need none.
    static int calcHeight(std::string_view text, int width, int fontSize);
};

}  // namespace kestrun
