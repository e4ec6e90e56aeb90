#pragma once

#include "game/scenes/substage/SubStageListScene.h"
#include "game/scenes/substage/SubStageRows.h"

namespace game {

/// The open stages of one kind of sub-stage. It opens at the place where the player left it.
class StageListScene : public SubStageListScene {
public:
    StageListScene(std::vector<const Stage*> stages, const SubStageType* type)
        : _stages(std::move(stages)), _subStageType(type) {}

    Future<> load() override;
    void initialize() override;
    void onTransition(Scene* from) override;

protected:
    void onReturnPushed() override;

private:
    using Rows = std::vector<Ref<StageInfoButton>>;

    void addHeading();
    /// Returns the rows that it had to add.
    Rows fillRows();
    Future<> popIn(Rows rows);
    void onPushStageButton(SpriteButton* button);
    void saveScrollPosition();

    Future<> explainIfNeeded();
    Future<> showHelp();

    std::vector<const Stage*> _stages;
    const SubStageType* const _subStageType;
    Rows _buttons;
    /// A stage may have been played since the rows were filled.
    bool _needRefresh = false;
};

}  // namespace game
