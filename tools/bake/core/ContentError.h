#pragma once

#include "bake/Prelude.h"

#include <fmt/format.h>

#include <stdexcept>
#include <string>

namespace bake {

/// Where something is written: a path below content/ and a line counted from 1, or 0 for the whole file.
struct Place {
    std::string file;
    int line = 0;
};

/// A fault in the content. It reads "file:line: message", which editors can jump to.
class ContentError : public std::runtime_error {
public:
    template <typename... Args>
    ContentError(const Place& place, fmt::format_string<Args...> format, Args&&... args)
        : std::runtime_error(prefix(place) + fmt::format(format, std::forward<Args>(args)...)) {}

private:
    static std::string prefix(const Place& place) {
        return place.line > 0 ? fmt::format("content/{}:{}: ", place.file, place.line)
                              : fmt::format("content/{}: ", place.file);
    }
};

}  // namespace bake
