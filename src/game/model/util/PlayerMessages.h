#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

namespace game {

/// How the rules, which have no window, ask the screens to tell the player something.
struct PlayerMessages {
    static PlayerMessages& current() { return single<PlayerMessages>(); }

    /// With the text and the seconds for which it shows.
    Signal<const std::string&, double> sigToast;
    /// With the message and the title of an alert that has an OK button.
    Signal<const std::string&, const std::string&> sigAlert;
};

}  // namespace game
