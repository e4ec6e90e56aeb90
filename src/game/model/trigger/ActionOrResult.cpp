/*
 * Sets both fields from a result, or leaves both null without one.
 */
#include "game/model/trigger/ActionOrResult.h"

#include "game/model/action/ActionResult.h"

namespace game {

// `action` is declared first, so it is initialised before `outcome` is moved from.
ActionOrResult::ActionOrResult(std::shared_ptr<ActionResult> outcome)
    : action(outcome ? outcome->action : nullptr), result(std::move(outcome)) {}

}  // namespace game
