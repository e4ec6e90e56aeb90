#pragma once

#include "game/view/party/StatusColumn.h"

namespace game {

class StatusHeaderBg : public Sprite {
public:
    static constexpr double COLUMN_PITCH = 69;

    const Ref<Quad> quad_dark = $quad(320, 80, 0x000000).untouchable().addTo(this);
    /// The rest of the band is for the companion's portrait.
    const Ref<Scale9Image> window_bg = $window(240, 80).addTo(this);
    const Ref<HpMpGuageBg> hp_guage_bg1 = addFrame(0, 0), mp_guage_bg1 = addFrame(0, 1);
    const Ref<HpMpGuageBg> hp_guage_bg2 = addFrame(1, 0), mp_guage_bg2 = addFrame(1, 1);
    const Ref<HpMpGuageBg> hp_guage_bg3 = addFrame(2, 0), mp_guage_bg3 = addFrame(2, 1);

private:
    Ref<HpMpGuageBg> addFrame(int slot, int row);
};

/// The party's HP, MP and levels at the top of a field map.
class StatusHeaderView : public Sprite {
public:
    StatusHeaderView();

    /// Of slot 0, 1 or 2.
    StatusColumn column(int slot) const;

    Ref<StatusHeaderBg> StatusHeaderBg_;
    Ref<NWGuageHp> hpGuageKenju, hpGuageSaruban, hpGuageKuroe;
    Ref<NWGuageSp> spGuageKenju, spGuageSaruban, spGuageKuroe;
    Ref<TextField> tfLabelHp, tfLabelSp;
    Ref<TextField> tfNameKenju, tfNameSaruban, tfNameKuroe;
    Ref<TextField> tfHpKenju, tfHpSaruban, tfHpKuroe;
    Ref<TextField> tfSpKenju, tfSpSaruban, tfSpKuroe;
    Ref<TextField> tfLevelKenju, tfLevelSaruban, tfLevelKuroe;

private:
    std::vector<StatusColumn> _columns;
};

}  // namespace game
