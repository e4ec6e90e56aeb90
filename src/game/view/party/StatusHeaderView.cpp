/*
 * Builds the field strip from three columns of gauges, figures, name and level, with one shared
 * pair of HP and MP labels at the left. Each column is stored for lookup by slot as well as tied
 * to named fields.
 */
#include "game/view/party/StatusHeaderView.h"

#include "game/ui/FontNames.h"
#include "game/view/ui/Cells.h"

namespace game {

Ref<HpMpGuageBg> StatusHeaderBg::addFrame(int slot, int row) {
    // Slot 2, row 1 lands at x 29 + 138 = 167 and y 41.
    return $(make<HpMpGuageBg>()).pos(29 + COLUMN_PITCH * slot, 23 + 18 * row).addTo(this);
}

StatusHeaderView::StatusHeaderView() {
    const auto bg = StatusHeaderBg_ = addChild(make<StatusHeaderBg>());
    tfLabelHp = $cell("HP", 12, bg->hp_guage_bg1->y(), 16, 9).addTo(this);
    tfLabelSp = $cell("MP", 12, bg->mp_guage_bg1->y(), 16, 9).addTo(this);

    const auto addColumn = [this](GaugeFrame* hpFrame, GaugeFrame* spFrame) {
        // Taken from the frame, so the texts follow the background's columns: 30, 99 and 168.
        const double left = hpFrame->x() + 1;
        const auto hpGuage = addGaugeIn<NWGuageHp>(hpFrame, this);
        const auto spGuage = addGaugeIn<NWGuageSp>(spFrame, this);
        const auto tfName = $cell("", left, 3, 58, 9).center().addTo(this);
        const auto tfHp = addFiguresOver(hpFrame, 69, this);
        const auto tfSp = addFiguresOver(spFrame, 69, this);
        const auto tfLevel = $cell("", left, 57, 58, 9).fontName(FontNames::NUMBER).center().addTo(this);
        // The position in this list is the slot, so the calls below must keep the order of the
        // frames.
        _columns.push_back({tfName, tfHp, tfSp, hpGuage, spGuage, hpFrame, spFrame, tfLevel});
        return std::tuple(hpGuage, spGuage, tfName, tfHp, tfSp, tfLevel);
    };
    std::tie(hpGuageKenju, spGuageKenju, tfNameKenju, tfHpKenju, tfSpKenju, tfLevelKenju) =
        addColumn(bg->hp_guage_bg1, bg->mp_guage_bg1);
    std::tie(hpGuageSaruban, spGuageSaruban, tfNameSaruban, tfHpSaruban, tfSpSaruban, tfLevelSaruban) =
        addColumn(bg->hp_guage_bg2, bg->mp_guage_bg2);
    std::tie(hpGuageKuroe, spGuageKuroe, tfNameKuroe, tfHpKuroe, tfSpKuroe, tfLevelKuroe) =
        addColumn(bg->hp_guage_bg3, bg->mp_guage_bg3);
}

StatusColumn StatusHeaderView::column(int slot) const {
    return _columns.at(slot);
}

}  // namespace game
