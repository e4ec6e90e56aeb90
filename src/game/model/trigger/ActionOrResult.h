#pragma once

#include <memory>

namespace game {

class Action;
struct ActionResult;

/// What a trigger reacts to: an action about to be performed, the result of one, or nothing.
struct ActionOrResult {
    ActionOrResult() = default;
    ActionOrResult(std::nullptr_t) {}
    ActionOrResult(std::shared_ptr<Action> pending) : action(std::move(pending)) {}
    ActionOrResult(std::shared_ptr<ActionResult> outcome);

    /// With a result, the action that led to it.
    std::shared_ptr<Action> action;
    std::shared_ptr<ActionResult> result;
};

}  // namespace game
