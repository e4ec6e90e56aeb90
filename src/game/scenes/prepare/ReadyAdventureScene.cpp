/*
 * Wraps a sub-stage in a spot that carries just its stage id and shows the spot panel for it. The
 * panel's own return button is left out, since the scene's button does the popping.
 */
#include "game/scenes/prepare/ReadyAdventureScene.h"

#include "game/model/stage/Stage.h"
#include "game/scenes/substage/SubStageListScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "orvel/core/Orvel.h"

namespace game {

void ReadyAdventureScene::initialize() {
    setUpPreparationScene(this)->sigPush.add([] { $o()->container()->popScene(SlideTransition::leftToRight(0.3)); });
    const auto spot = std::make_shared<Spot>(Spot{.stageId = _nextStage->id});
    _display = addChild(make<SpotInfoDisplay>(spot, /*darken=*/false, /*returnButton=*/false));
    sigActive.add(this, [this] {
        _display->refreshStatus();
        // The exchange gives false on the first activation, so the treasure display is renewed
        // from the second one on.
        if (std::exchange(_hasBeenActive, true)) _display->refreshTreasureStatusDisplay();
    });
}

}  // namespace game
