#pragma once

#include "game/scenes/fusion/MaterialButton.h"
#include "game/scenes/fusion/PricedButton.h"
#include "game/scenes/fusion/strengthen/ExpMeterHelper.h"

namespace game {

/// The figures of the jobs that a creature knows. Those that do not fit turn into rows that run back to the left.
class KnowledgeImageContainer : public Sprite {
public:
    KnowledgeImageContainer(MemberPtr member, double availableWidth);

private:
    void addTouchArea(MemberPtr member, double width, double height);

    std::vector<Ref<Image>> _knownledgeImages;
};

/// The base with its preview, over the slots of the materials. The town has captions and a button of its own.
class StrengthenMaterialChoiceSceneView : public Sprite {
public:
    static constexpr int SLOT_COUNT = 10;

    explicit StrengthenMaterialChoiceSceneView(const MemberPtr& base);

    void refresh(const StrengthenResult& dryRun);

    std::vector<Ref<MaterialButton>> materialButtons;
    Ref<SpriteButton> startButton;

private:
    void addBaseWindow(const MemberPtr& base);

    Ref<TextField> _tfLevel;
    Ref<TextField> _nextExp;
    Ref<ExpMeterHelper> _expMeterHelper;
    Ref<TextField> _tfAddExp;
    Ref<TextField> _tfMatomeBonus;
    Ref<TextField> _labelExpUp;
};

}  // namespace game
