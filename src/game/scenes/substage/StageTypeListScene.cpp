/*
 * Builds the list of sub-stage kinds and opens the stages of the kind that is pushed. The rows are
 * made once, in initialize(); later changes touch the rows in place, through the badge count and
 * the tutorial's lock.
 */
#include "game/scenes/substage/StageTypeListScene.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/flag/TutorialHelper.h"
#include "game/model/stage/SubStageType.h"
#include "game/scenes/Scenes.h"
#include "game/scenes/substage/StageListScene.h"
#include "game/service/MasterService.h"
#include "game/ui/Ui.h"

namespace game {

Scenes::Provider Scenes::stageTypeList() {
    return SceneProvider::fromClass<StageTypeListScene>();
}

void StageTypeListScene::initialize() {
    constexpr double PITCH = 65;
    SubStageListScene::initialize();
    addCaption();
    // The first row starts below the caption, which stands at 10. A row is 50 high, so a pitch of
    // 65 leaves a gap of 15.
    list->nextY = 40;
    for (const SubStageType* type : SubStageTypeHolder::getSortedAviableStageTypes()) {
        const auto button = list->addRow(make<SubStageTypeButton>(type), PITCH, ROW_X);
        button->sigPush.add(this, [this](SpriteButton* pushed) { open(as<SubStageTypeButton>(pushed)); });
        _buttons.push_back(button);
    }
    list->nextY += 71;  // The last row can be scrolled clear of the return button.

    // While the tutorial points at the first row, the other rows are disabled, so the player can
    // go only where the finger shows. onTutorialOver() enables them again. With no row there is
    // nothing to point at.
    if (TutorialHelper::needSubStageTutorial() && !_buttons.empty()) {
        showFinger(_buttons.front()->position() + Point{128, 44});
        for (const auto& button : _buttons) button->setIsEnable(button == _buttons.front());
    }
    // Stages may have been cleared since a row was opened, so its badge is counted again. Before
    // the first push there is no such row.
    sigActive.add(this, [this] {
        if (_lastStageTypeButton) _lastStageTypeButton->refreshBadge();
    });
}

void StageTypeListScene::addCaption() {
    const auto caption = $(make<CaptionBar>("異世界への扉")).y(10).addTo(list);
    TextField* text = caption->tfText;
    // The icon takes the text's old place, so it must be placed before the text moves 18 to the
    // right.
    $icon(Atlas_component_new::icon_isekai0000(), 16).pos(text->x(), text->y() + 1).addTo(caption);
    text->setX(text->x() + 18);
}

void StageTypeListScene::open(SubStageTypeButton* button) {
    const SubStageType* type = button->subStageType;
    $o()->container()->pushScene<StageListScene>(SlideTransition::rightToLeft(0.3), $master().getStage(type->stageTag),
                                                 type);
    _lastStageTypeButton = button;
}

void StageTypeListScene::onReturnPushed() {
    $o()->container()->popScene(make<DravoniFadeTransition>(0.3, 0.1, 0.2));
}

void StageTypeListScene::onTutorialOver() {
    for (const auto& button : _buttons) button->setIsEnable(true);
}

}  // namespace game
