/*
 * Builds the battle panel as three columns, each a pair of gauges with their figures over frames
 * that the background has already placed. One lambda makes a column, records it for lookup by
 * slot, and returns the same controls to be tied to the named fields.
 */
#include "game/view/party/StatusComponentView.h"

#include "game/view/ui/Cells.h"

namespace game {

Ref<HpMpGuageBg3> StatusComponentBg::addFrame(int slot, int row) {
    return $(make<HpMpGuageBg3>()).pos(25 + COLUMN_PITCH * slot, 24 + 18 * row).addTo(this);
}

StatusComponentView::StatusComponentView() {
    // Added first so that it stays at index 0, under the gauges that are moved to index 1.
    const auto bg = StatusComponentBg_ = addChild(make<StatusComponentBg>());
    ReturnButtonMini2_ = $(make<ReturnButtonMini2>()).pos(66, 150).addTo(this);

    const auto addColumn = [this](GaugeFrame* hpFrame, GaugeFrame* spFrame) {
        // The count of finished columns sets the place, so the calls below must run in slot order:
        // 1, 107, 213.
        const double left = 1 + StatusComponentBg::COLUMN_PITCH * static_cast<double>(_columns.size());
        const auto hpGuage = addGaugeIn<NWLongGuageHp>(hpFrame, this);
        const auto spGuage = addGaugeIn<NWLongGuageSp>(spFrame, this);
        // Below every text, so that the panel is drawn in few batches.
        for (DisplayObject* gauge : std::initializer_list<DisplayObject*>{hpGuage, spGuage}) setChildIndex(gauge, 1);
        const auto tfName = $cell("", left, 3, StatusComponentBg::COLUMN_PITCH, 9).center().addTo(this);
        $cell("HP", left + 10, hpFrame->y() - 1, 14, 9).addTo(this);
        $cell("MP", left + 10, spFrame->y() - 1, 14, 9).addTo(this);
        const auto tfHp = addFiguresOver(hpFrame, 70, this);
        const auto tfSp = addFiguresOver(spFrame, 70, this);
        _columns.push_back({tfName, tfHp, tfSp, hpGuage, spGuage, hpFrame, spFrame});
        return std::tuple(hpGuage, spGuage, tfName, tfHp, tfSp);
    };
    std::tie(hpGuageKenju, spGuageKenju, tfNameKenju, tfHpKenju, tfSpKenju) =
        addColumn(bg->hp_guage_bg1, bg->mp_guage_bg1);
    std::tie(hpGuageSaruban, spGuageSaruban, tfNameSaruban, tfHpSaruban, tfSpSaruban) =
        addColumn(bg->hp_guage_bg2, bg->mp_guage_bg2);
    std::tie(hpGuageKuroe, spGuageKuroe, tfNameKuroe, tfHpKuroe, tfSpKuroe) =
        addColumn(bg->hp_guage_bg3, bg->mp_guage_bg3);

    NextButton_ = $(make<NextButton>()).pos(259, 146).addTo(this);
    PrevButton_ = $(make<PrevButton>()).pos(0, 146).addTo(this);
}

// Throws std::out_of_range for another slot. The pointers are borrowed from this view.
StatusColumn StatusComponentView::column(int slot) const {
    return _columns.at(slot);
}

}  // namespace game
