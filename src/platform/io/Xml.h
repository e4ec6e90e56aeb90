#pragma once

#include <pugixml.hpp>
#include <string_view>

namespace platform {

/// Throws a FormatError that names `source` and the line. Entities of the document's own are not expanded.
pugi::xml_document parseXml(std::string_view text, std::string_view source);

}  // namespace platform
