#pragma once

#include <optional>
#include <string>

#include "game/model/Prelude.h"
#include "orvel/async/Future.h"
#include "orvel/core/Actor.h"
#include "platform/text/TextField.h"

namespace game {

/// Types a text into a field, one character an update. It is in the actor loop only while it types.
class SequentialShowTextHelper : public InvisibleActor {
public:
    /// Empties the field.
    explicit SequentialShowTextHelper(TextField* field, double showInterval = 0.005);

    /// Types on after what is there, and completes with the last character. The future of an earlier call is dropped.
    Future<> startShowing(std::string_view text);
    /// Shows the rest at once; the pending future never completes.
    void showAll();
    Future<> clear();

    /// Seconds to sleep after each character.
    double showInterval;

private:
    void typeNext();
    void stopTyping();

    Ref<TextField> _field;
    std::string _allText;
    int _charIndex = 0;
    /// There while it types.
    std::optional<Completer<>> _completer;
};

}  // namespace game
