#pragma once

#include "game/view/party/StatusColumn.h"
#include "game/view/ui/Buttons.h"

namespace game {

class ReturnButtonMini2 : public BlueBackButton {
public:
    ReturnButtonMini2() : BlueBackButton("戻る", {0, 0, 188, 26}, 11) {}

    const Ref<Quad> quad_touchable_area = $area(190, 40).pos(-1, -3).addTo(upSprite());
};

class StatusComponentBg : public Sprite {
public:
    static constexpr double COLUMN_PITCH = 106;

    /// It reaches behind the command buttons under the window.
    const Ref<Quad> quad_dark = $quad(320, 200, 0x000000).untouchable().addTo(this);
    const Ref<Scale9Image> window_bg = $window(320, 65).addTo(this);
    const Ref<HpMpGuageBg3> hp_guage_bg1 = addFrame(0, 0), mp_guage_bg1 = addFrame(0, 1);
    const Ref<HpMpGuageBg3> hp_guage_bg2 = addFrame(1, 0), mp_guage_bg2 = addFrame(1, 1);
    const Ref<HpMpGuageBg3> hp_guage_bg3 = addFrame(2, 0), mp_guage_bg3 = addFrame(2, 1);

private:
    Ref<HpMpGuageBg3> addFrame(int slot, int row);
};

/// The party's HP and MP in battle, with the buttons that page and close the skill cards under it.
class StatusComponentView : public Sprite {
public:
    StatusComponentView();

    /// Of slot 0, 1 or 2.
    StatusColumn column(int slot) const;

    Ref<StatusComponentBg> StatusComponentBg_;
    Ref<ReturnButtonMini2> ReturnButtonMini2_;
    Ref<NWLongGuageHp> hpGuageKenju, hpGuageSaruban, hpGuageKuroe;
    Ref<NWLongGuageSp> spGuageKenju, spGuageSaruban, spGuageKuroe;
    Ref<TextField> tfNameKenju, tfNameSaruban, tfNameKuroe;
    Ref<TextField> tfHpKenju, tfHpSaruban, tfHpKuroe;
    Ref<TextField> tfSpKenju, tfSpSaruban, tfSpKuroe;
    Ref<NextButton> NextButton_;
    Ref<PrevButton> PrevButton_;

private:
    std::vector<StatusColumn> _columns;
};

}  // namespace game
