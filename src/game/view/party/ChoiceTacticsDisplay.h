#pragma once

#include "game/view/ui/Buttons.h"
#include "orvel/async/Future.h"

namespace game {

struct Tactics;

/// Covers the screen, and offers six tactics. Storing the choice is up to the caller.
class ChoiceTacticsDisplay : public Sprite {
public:
    /// Null when there is no single current tactics.
    explicit ChoiceTacticsDisplay(const Tactics* current);

    /// On the top layer unless a container is given. Completes with null when the player goes back.
    static Future<const Tactics*> choice(const Tactics* current, DisplayObjectContainer* container = nullptr);

    /// By the id of their tactics.
    std::vector<Ref<TextButton>> buttons;
    Ref<ReturnButton> btnReturn;
    Signal<const Tactics*> sigChoiceTactics;
    Signal<> sigClose;
};

}  // namespace game
