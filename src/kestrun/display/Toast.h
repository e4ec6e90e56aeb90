#pragma once

#include <string>

#include "kestrun/Prelude.h"
#include "orvel/core/ActorSprite.h"

namespace kestrun {

/// A short message in a dark strip, which leaves by itself and takes no touch. Several at one height lie on top of each
/// other.
class Toast : public ActorSprite {
public:
    static constexpr double DEFAULT_TOP = 400;
    static constexpr double HEIGHT = 30;

    Toast(const std::string& message, double seconds, double top = DEFAULT_TOP);

    /// On the top layer.
    static void show(const std::string& message, double seconds, double top = DEFAULT_TOP);
    /// Removes the oldest one, if any.
    static void hide();
};

}  // namespace kestrun
