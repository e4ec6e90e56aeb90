#include "platform/io/Xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Error.h"

namespace platform {

pugi::xml_document parseXml(std::string_view text, std::string_view source) {
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw FormatError(fmt::format("{}:{}: {}", source, line, result.description()));
    }
    return document;
}

}  // namespace platform
