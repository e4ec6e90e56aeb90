/*
 * Sets up what the sub-stage lists share: the scroll area, the return button, the music and the
 * tutorial's finger. The base initialize() has to run before rows are added or showFinger() is
 * called, since both need `list`.
 */
#include "game/scenes/substage/SubStageListScene.h"

#include "game/assets/HomeAssets.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/ui/GlobalHeader.h"
#include "game/ui/GlobalTab.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/BobbingFinger.h"
#include "orvel/sound/OSoundManager.h"

namespace game {

Ref<SpriteButton> setUpPreparationScene(Scene* scene) {
    scene->sigActive.add([] { OSoundManager::instance().playBgmLoop(HomeAssets::instance()->bgmFormation()); });
    return $(make<ReturnButtonFix>()).pos(12, ScreenResolutionUtil::bottomY() - GlobalTab::HEIGHT - 35).addTo(scene);
}

void SubStageListScene::initialize() {
    const Rectangle area = ScreenResolutionUtil::drawableArea();
    list = addChild(make<ScrollList>(
        Rectangle::fromEdges(area.x, area.y + GlobalHeader::HEIGHT, area.right(), area.bottom() - GlobalTab::HEIGHT)));
    setUpPreparationScene(this)->sigPush.add(this, [this] { onReturnPushed(); });
}

void SubStageListScene::onTransition(Scene* /*from*/) {
    // `finger` also records that the tutorial was pointing. Clearing it below keeps later
    // transitions from calling onTutorialOver() again.
    if (!finger || TutorialHelper::needSubStageTutorial()) return;
    std::exchange(finger, nullptr)->removeFromParent();
    onTutorialOver();
}

void SubStageListScene::showFinger(Point place) {
    // As a child of the list, the finger takes its place in the list's coordinates, like the rows.
    finger = list->addChild(make<BobbingFinger>(place.x, place.y));
}

}  // namespace game
