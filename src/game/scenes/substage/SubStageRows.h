#pragma once

#include "game/view/ui/Headers.h"

namespace game {

class Stage;
struct SubStageType;

/// A dark plate with a clear label at its lower right.
class SubStageRow : public SpriteButtonES {
public:
    static constexpr double WIDTH = 290;
    static constexpr double HEIGHT = 50;

    SubStageRow();

    Ref<Scale9Image> action_button_bg_dark_black;
    Ref<Image> label_clear;
};

class SubStageTypeButton : public SubStageRow {
public:
    explicit SubStageTypeButton(const SubStageType* type);

    /// It counts the stages that are open and have never been cleared.
    void refreshBadge();

    const SubStageType* const subStageType;
    Ref<Image> icon;
    Ref<TextField> tfTitle;
    Ref<TextField> tfExplain;

private:
    Ref<Badge> _badge;
};

class StageInfoButton : public SubStageRow {
public:
    StageInfoButton();

    void show(const Stage* shown);

    const Stage* stage = nullptr;
    Ref<TextField> tfName;
    std::vector<Ref<Image>> stars;
    Ref<TextField> labelStamina;
    Ref<TextField> tfStamina;
    Ref<TextField> labelClearBonus;

private:
    Ref<Sprite> _clearBonus;
};

}  // namespace game
