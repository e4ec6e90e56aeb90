/*
 * Provides the display pieces of a creature's result: the panels, the level and the row of
 * knowledge figures. The panels and the level are laid out with blank or placeholder texts that
 * are filled in afterwards, whereas the row is complete once constructed.
 */
#include "game/scenes/home/show/ResultViews.h"

#include <fmt/format.h>

#include "game/display/CharaImageHelper.h"
#include "game/hint/ShowHintWindowTask.h"
#include "game/hint/pages/HintContentSystem.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHolder.h"
#include "game/ui/Ui.h"

namespace game {

// The pivot is in the figure's own coordinates, which is why scale does not matter. For centre
// (100, 100) the flea lands at (97, 98) and any other job at (100, 100). The job is only compared,
// not read.
void centreFigure(Image* figure, const Job* job, Point centre) {
    // The flea is a speck off the middle of its cell.
    const Point shift = job == JobHolder::NOMI ? Point{-3, -2} : Point{};
    $(figure).pivot(6, 6).point(centre + shift);
}

std::vector<Ref<Image>> createKnowledgeFigures(const Member& member) {
    std::vector<Ref<Image>> figures;
    // Ids that have no job are skipped, so there can be fewer figures than entries in the
    // knowledge. The order is kept.
    for (const int jobId : member.knowledge)
        if (const Job* job = JobHolder::get(jobId))
            figures.push_back(CharaImageHelper::createCharacterImage(job->imageIndex));
    return figures;
}

ResultWindow::ResultWindow() {
    winBattlePower = $window(290, 50).x(15).addTo(this);
    winFavo = $window(290, 30).pos(15, 54).addTo(this);
    labelBattlePower =
        $label("戦闘力", 52, 22, 13).color(UiColors::LIGHT_YELLOW).right().middle().pos(20, 17).addTo(this);
    labelFavo = $label("個性", 52, 30, 12).color(UiColors::LIGHT_YELLOW).right().middle().pos(20, 54).addTo(this);
    // Stays empty for a creature without individualities.
    tfIndividuality = $label("", 212, 30, 12).middle().autoScale().pos(84, 54).addTo(this);
}

ResultLevel::ResultLevel() {
    labelLevel = $label("レベル", 44, 18, 12).color(UiColors::LIGHT_YELLOW).pos(10, 1).addTo(this);
    tfLevel = $label("99", 30, 18, 12).right().pos(46, 1).addTo(this);
    tfMax = $label("(MAX 99)", 76, 14, 9).right().y(19).addTo(this);
}

void ResultLevel::showLevelOf(const Member& member) {
    tfLevel->setText(std::to_string(member.level));
    tfMax->setText(fmt::format("(MAX {})", member.maxLevel()));
}

// Each figure takes 16, so three of them end at 48. The touch area is then 58 wide and starts at
// -4, reaching 4 past the row on the left and 6 on the right, which makes small figures easier to
// hit.
KnowledgeRow::KnowledgeRow(MemberPtr member) : _figures(createKnowledgeFigures(*member)) {
    constexpr double SIZE = 16;
    double right = 0;
    for (const auto& figure : _figures) {
        $(figure).rect(right, 0, SIZE, SIZE).addTo(this);
        right += SIZE;
    }
    const auto area = $(make<TransparentSpriteButton>(right + 10, 30)).pos(-4, -7).addTo(this);
    // The area lies over the figures and has no picture of its own, so the figures are darkened
    // while it is held. White gives them back their own colours.
    area->sigDown.add(this, [this] { tint(0x999999); });
    area->sigUp.add(this, [this] { tint(0xFFFFFF); });
    area->sigPush.add([member] { showHintPage(HintContentSystem::knowledge, member); });
}

void KnowledgeRow::tint(std::uint32_t color) {
    for (const auto& figure : _figures) figure->setColor(color);
}

}  // namespace game
