#pragma once

#include <string>

#include "platform/core/Unicode.h"
#include "platform/text/TextField.h"
#include "platform/text/TextLayout.h"

namespace platform {

/// The field's text with a bar wherever it goes on on a lower line.
inline std::string linesOf(const TextField& field) {
    std::string text;
    const auto& chars = field.layout().chars();
    for (std::size_t index = 0; index < chars.size(); ++index) {
        if (index > 0 && chars[index].corner.y > chars[index - 1].corner.y) text += "|";
        text += toUtf8(chars[index].character);
    }
    return text;
}

}  // namespace platform
