#pragma once

#include <optional>
#include <string>

#include "game/model/battler/Attribute.h"

namespace game {

class Action;

/// The short texts of the action information window. The action needs a behaviour; its subject is optional.
class BehaviorTexts {
public:
    BehaviorTexts() = delete;

    static std::string target(const Action& action, std::optional<int> level = {});
    /// What the action does (効果).
    static std::string koka(const Action& action, std::optional<int> level = {});
    static std::string attribute(std::optional<Attribute> element);
};

}  // namespace game
