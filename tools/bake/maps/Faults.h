#pragma once

#include "bake/core/ContentError.h"

#include <functional>
#include <string>

namespace bake {

/// Gathers faults, so that one bake tells an author all that is wrong with a map.
class Faults {
public:
    /// Runs `work` and notes the ContentError that it throws.
    void attempt(const std::function<void()>& work);

    template <typename... Args>
    void add(const Place& place, fmt::format_string<Args...> format, Args&&... args) {
        note(ContentError(place, format, std::forward<Args>(args)...));
    }

    /// Throws one ContentError with a line for each fault, if there are any.
    void raise() const;

private:
    void note(const ContentError& error);

    std::string _lines;
};

}  // namespace bake
