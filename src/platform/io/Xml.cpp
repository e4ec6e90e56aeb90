#include "platform/io/Xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Unicode.h"

namespace platform {

pugi::xml_document parseXml(std::string_view text, std::string_view source) {
    // pugixml would take such bytes as they are, and a damaged name would pass for another.
    if (!isWellFormed(text)) throw FormatError(fmt::format("{}: holds bytes that are not UTF-8", source));
    pugi::xml_document document;
    const auto result = document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) {
        const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
        throw FormatError(fmt::format("{}:{}: {}", source, line, result.description()));
    }
    return document;
}

}  // namespace platform
