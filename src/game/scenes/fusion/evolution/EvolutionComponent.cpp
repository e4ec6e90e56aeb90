/*
 * Builds one list entry from a test result, spread over two layers. Texts and buttons belong to
 * this window, while the figures go into a sprite inside a container shared by all entries. Both
 * parts get the same place and have to be shown and hidden together. The evolution button and the
 * warnings beside it follow the same three obstacles.
 */
#include "game/scenes/fusion/evolution/EvolutionComponent.h"

#include "game/model/evolution/Evolution.h"
#include "game/model/job/Job.h"
#include "game/scenes/fusion/FusionScene.h"
#include "game/scenes/fusion/MaterialButton.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {

EvolutionComponent::EvolutionComponent(EvolutionResult dryRun, Sprite* charaContainer, Point place)
    : FramedWindow(310, HEIGHT), result(std::move(dryRun)) {
    setPosition(place.x, place.y);
    // Has to exist before the creature and the material slots are added, since both draw into it.
    // Using the same place lets one set of coordinates serve both layers.
    _figures = $(make<Sprite>()).point(place).addTo(charaContainer);
    addCreature();
    addMaterialSlots();
    addAlerts();

    DoEvolutionButton_ = $(make<PricedButton>("転職進化合体")).pos(12, 89).addTo(this);
    DoEvolutionButton_->setPrice(result.consumeMoney);
    // A surplus of materials does not block the button, because the choice among them is made
    // after the push.
    DoEvolutionButton_->setIsEnable(!result.isShortOfMoney() && !result.isNotMaxLevel() && result.hasEnoughMaterals);
}

void EvolutionComponent::setVisible(bool visible) {
    FramedWindow::setVisible(visible);
    // The figures are not children of this window, so hiding the window alone would leave them on
    // screen.
    _figures->setVisible(visible);
}

void EvolutionComponent::addCreature() {
    const Member& base = *result.base;
    const auto figure = $figure(base.job, 3).pos(12, 9).addTo(_figures);
    $(make<PortraitButton>(figure, result.base)).point(figure->position()).addTo(this);
    $cell(fmt::format("{} → {}", base.job->displayName, result.evolution->job->displayName), 54, 8, 246, 13)
        .addTo(this);
    $typedName(base.displayName, 220, 20, 12).pos(55, 28).addTo(this);
    const auto tfLevel =
        $cell(fmt::format("{} / {}", base.level, base.maxLevel()), 230, 44, 70, 11).right().addTo(this);
    // Placed from the measured width of the level text, which ends at x 300. A text 45 wide begins
    // at 255, and the label's box then runs from 210 to 250, leaving a gap of 5.
    $cellLabel("レベル", 255 - tfLevel->textBounds().width, 44, 40, 11).right().addTo(this);
}

void EvolutionComponent::addMaterialSlots() {
    $cellLabel("必要な素材ヒトガタ", 12, 45, 140, 10).addTo(this);
    const Evolution& recipe = *result.evolution;
    Point place{12, 62};
    for (std::size_t kind = 0; kind < recipe.materialJobs.size(); ++kind) {
        const Job* job = recipe.materialJobs[kind];
        const int held = result.hasJobNum[kind];
        // A job named twice by a recipe tells the counts of its first entry.
        const auto first = std::ranges::find(recipe.materialJobs, job) - recipe.materialJobs.begin();
        const std::string counts = fmt::format("{}の必要数: {}人\n現在の所持数: {}人", job->displayName,
                                               recipe.materialNums[first], result.hasJobNum[first]);
        for (int slot = 0; slot < recipe.materialNums[kind]; ++slot) {
            // Held members fill the slots from the left and the rest are darkened: with 3 needed
            // and 2 held, only the third is gray.
            $figure(job, 2).point(place).color(slot < held ? 0xFFFFFF : 0x999999).addTo(_figures);
            // The figure lies in the other layer, so an invisible button in this window takes the
            // push. The text is copied into the handler because it must outlast the loop.
            $(make<TransparentSpriteButtonES>(24, 24))
                .point(place)
                .onPush([counts] { VelquinUi::showAlert(counts); })
                .addTo(this);
            // Keeps counting across the kinds, so all slots share one row: two of one job and one
            // of another stand at x 12, 38 and 64.
            place.x += 26;
        }
    }
}

void EvolutionComponent::addAlerts() {
    const std::pair<bool, const char*> obstacles[] = {
        {result.isNotMaxLevel(), GattaiResultStatus::NOT_MAX_LEVEL},
        {!result.hasEnoughMaterals, GattaiResultStatus::SHORT_OF_MATERIAL},
        {result.isShortOfMoney(), GattaiResultStatus::SHORT_OF_MONEY},
    };
    double y = 91;
    // The height advances only for obstacles that apply, so no gaps appear: if only materials and
    // gold are short, the lines stand at 91 and 105.
    for (const auto& [applies, text] : obstacles)
        if (applies)
            $cell(text, 164, std::exchange(y, y + 14), 136, 9).color(FusionScene::WARNING_COLOR).right().addTo(this);
}

}  // namespace game
