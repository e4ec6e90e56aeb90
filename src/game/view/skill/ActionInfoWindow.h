#pragma once

#include <optional>

#include "game/model/action/Action.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// Describes a technique or a magic, for the action's subject if it has one. 295 by 67, and untouchable.
class ActionInfoWindow : public FramedWindow {
public:
    /// Blank until `replace`.
    ActionInfoWindow();
    explicit ActionInfoWindow(const Action& action, std::optional<int> level = {});

    /// By default at the level that the subject has learned.
    void replace(const Action& action, std::optional<int> level = {});

    Ref<TextField> tfName;
    Ref<TextField> labelConsume, tfConsume;
    Ref<TextField> labelKoka, tfKoka;
    Ref<TextField> labelTarget, tfTarget;
    Ref<TextField> labelZokusei, tfZokusei;
    Ref<TextField> tfExplain;
    Ref<TextField> labelHit, tfHit;
    /// Only for a technique with a subject.
    Ref<TextField> tfHpPercent;
    Ref<Sprite> icons;

private:
    void showCost(const Action& action, std::optional<int> level);
    void showHitLine(const Action& action, std::optional<int> level);
    void showIcons(const Action& action);
};

}  // namespace game
