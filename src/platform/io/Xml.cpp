#include "platform/io/Xml.h"

#include <fmt/format.h>

#include <algorithm>

#include "platform/core/Error.h"
#include "platform/core/Unicode.h"

namespace platform {

pugi::xml_document parseXml(std::string_view text, std::string_view source) {
    // pugixml would take such bytes as they are, and a damaged name would pass for another.
    if (!isWellFormed(text)) throw FormatError(fmt::format("{}: holds bytes that are not UTF-8", source));
    const auto lineAt = [text](std::ptrdiff_t offset) {
        return std::ranges::count(text.substr(0, std::clamp<std::ptrdiff_t>(offset, 0, std::ssize(text))), '\n') + 1;
    };
    // Read as a fragment, pugixml keeps what stands beside the root element, which it would otherwise drop unseen.
    pugi::xml_document document;
    const auto result =
        document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_fragment, pugi::encoding_utf8);
    if (!result) throw FormatError(fmt::format("{}:{}: {}", source, lineAt(result.offset), result.description()));
    pugi::xml_node root;
    for (const pugi::xml_node node : document.children()) {
        const bool isContent =
            node.type() == pugi::node_element || node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata;
        if (!isContent) continue;
        if (root || node.type() != pugi::node_element)
            throw FormatError(
                fmt::format("{}:{}: has content outside its root element", source, lineAt(node.offset_debug())));
        root = node;
    }
    if (!root) throw FormatError(fmt::format("{}:1: holds no element", source));
    return document;
}

}  // namespace platform
