#pragma once

#include "game/scenes/substage/SubStageListScene.h"
#include "game/scenes/substage/SubStageRows.h"

namespace game {

/// The kinds of sub-stage that the player has opened, with those first in which there is something to do.
class StageTypeListScene : public SubStageListScene {
public:
    void initialize() override;

protected:
    void onReturnPushed() override;
    void onTutorialOver() override;

private:
    void addCaption();
    void open(SubStageTypeButton* button);

    std::vector<Ref<SubStageTypeButton>> _buttons;
    Ref<SubStageTypeButton> _lastStageTypeButton;
};

}  // namespace game
