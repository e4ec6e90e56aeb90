#pragma once

#include "game/model/result/EvolutionResult.h"
#include "game/scenes/fusion/PricedButton.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// One recipe for one creature: what it needs, and what still stands in the way.
class EvolutionComponent : public FramedWindow {
public:
    static constexpr int HEIGHT = 145;

    /// The figures of all entries go into one layer, so that they are drawn together. `place` is this entry's in it.
    EvolutionComponent(EvolutionResult dryRun, Sprite* charaContainer, Point place);

    void setVisible(bool visible) override;

    const EvolutionResult result;
    Ref<PricedButton> DoEvolutionButton_;

private:
    void addCreature();
    void addMaterialSlots();
    void addAlerts();

    Ref<Sprite> _figures;
};

}  // namespace game
