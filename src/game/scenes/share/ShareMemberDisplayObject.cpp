/*
 * Builds the square card of one creature from back to front, since later children are drawn over
 * earlier ones. The constructor lays down the ground and the shine, then the figure, name, level
 * and result panels, and last the badge, line and logo where they apply. The creature is only read
 * while the card is built, so later changes to it do not show.
 */
#include "game/scenes/share/ShareMemberDisplayObject.h"

#include <fmt/format.h>

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/scenes/home/show/ResultViews.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/Fukidashi.h"

namespace game {

ShareMemberDisplayObject::ShareMemberDisplayObject(const Member& member, Image* titleLogo) {
    // One more, so that rounding leaves no seam at the picture's lower edge.
    $quad(WIDTH, HEIGHT + 1, 0x000000).addTo(this);
    $t(Atlas_ruzavu_room::back_shine0000()).centerX(WIDTH).y(10).addTo(this);
    addCreature(member);
    addName(member);
    $label(fmt::format("{}  レベル{}", member.job->displayName, member.level), WIDTH, 20, 12)
        .center()
        .y(200)
        .addTo(this);
    addResultPanels(member);
    if (const TexturePtr badge = IconCreator::createJobRankTexture(member.job->jobRank))
        $t(badge).pos(18, 220).addTo(this);
    if (!member.serifu.empty()) addLine(member.serifu);

    // Each figure moves the next one along by its own width: x is 3, then 27, then 51.
    for (double x = 3; const auto& figure : createKnowledgeFigures(member))
        x += $(figure).rect(x, 6, 24, 24).addTo(this)->width();
    $(titleLogo).pos(209, 4).addTo(this);
}

void ShareMemberDisplayObject::addCreature(const Member& member) {
    const auto figure = $(CharaImageHelper::createCharacterImage(member.job->imageIndex)).scale(10).addTo(this);
    centreFigure(figure, member.job, {WIDTH / 2.0, 138});
    if (!member.isLocked()) return;
    figure->setColor(CharaImageHelper::LOCKED_COLOR);
    // The lock is placed relative to the figure, so the figure must have been centred before.
    $t(Atlas_component_new::icon_lock0000()).scale(1.333).pos(figure->x() - 14, figure->y() - 16).addTo(this);
}

void ShareMemberDisplayObject::addName(const Member& member) {
    constexpr double TOP = 220;
    constexpr double HALF_ICON = 8;
    constexpr double ICON_RISE = 0.5;
    const auto name = $label(member.displayName, WIDTH, 28, 24)
                          .fontName(FontNames::GOTHIC)
                          .bold()
                          .autoSize(TextFieldAutoSize::BOTH_DIRECTIONS)
                          .toTextField();
    name->setFilter(DropShadowFilter{.distance = 2, .angle = 0.785, .blurX = 0.7, .blurY = 0.7});
    // The text is laid out at double size and halved, so font size 24 shows as 12. Centring comes
    // after scaling because it depends on the final width.
    $(name).scale(0.5).centerX(WIDTH).y(TOP);

    if (member.createdByBall() && !member.isEvolution) {
        // The icon is placed before the name moves. A name from 100 to 220 gets its icon at 92 and
        // then starts at 108, so the pair spans 92 to 228 and stays centred on 160.
        $icon(ItemIconCreator::getIconTextureByBallId(member.ballId), 14)
            .pos(name->x() - HALF_ICON, TOP - ICON_RISE)
            .addTo(this);
        name->setX(name->x() + HALF_ICON);
    }
    addChild(name);
}

void ShareMemberDisplayObject::addResultPanels(const Member& member) {
    const auto panels = $(make<ResultWindow>()).y(226).addTo(this);
    $(panels->winBattlePower).height(panels->winBattlePower->height() - 10).y(12);
    $(panels->labelBattlePower).y(panels->labelBattlePower->y() + 2).get()->setFontSize(12);
    $label(member.computeBattlePower(), 190, 60, 25).fontName("damage_font").center().pos(64, 19).addTo(panels);
    // Only the first individuality is shown, even when there are more.
    panels->tfIndividuality->setText(member.individualities.empty() ? "なし" : member.individualities.front().name());
}

void ShareMemberDisplayObject::addLine(const std::string& line) {
    // The balloon is added before the text, which would otherwise be hidden behind it. Long lines
    // are shrunk to fit.
    $(make<Fukidashi>(290, 36)).pos(13, 36).addTo(this);
    $text(line, 270, 20).fontName(FontNames::GOTHIC).center().middle().autoScale().pos(25, 44).addTo(this);
}

}  // namespace game
