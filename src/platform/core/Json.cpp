#include "platform/core/Json.h"

#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

// Copying and writing a value recurse, so its depth has to be bounded.
constexpr int MAX_JSON_DEPTH = 200;

bool nestsTooDeeply(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t i = 0; i < text.size() && depth <= MAX_JSON_DEPTH; ++i) {
        const char c = text[i];
        if (c == '"') quoted = !quoted;
        if (quoted) {
            i += c == '\\';
        } else {
            depth += (c == '[' || c == '{') - (c == ']' || c == '}');
        }
    }
    return depth > MAX_JSON_DEPTH;
}

}  // namespace

Json parseJson(std::string_view text, std::string_view source) {
    if (nestsTooDeeply(text)) throw FormatError(fmt::format("{}: nested too deeply", source));
    try {
        return Json::parse(text);
    } catch (const Json::exception& error) {
        throw FormatError(fmt::format("{}: {}", source, error.what()));
    }
}

std::string writeJson(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
