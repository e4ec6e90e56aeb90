/*
 * Builds the mission panel and the labels for rewards. The panel makes its rows and stars in one
 * loop, so that both lists share an index, and the rows' texts start blank, to be filled from
 * outside.
 */
#include "game/view/stage/MissionViews.h"

#include "game/model/reward/RewardKinds.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {

// The reward's runtime type decides. Casting null gives null, so a missing reward passes every
// test and ends like an unknown kind.
Ref<IconLabel> createRewardLabel(const Reward* reward, int fontSize) {
    if (const auto* item = dynamic_cast<const RewardItem*>(reward))
        return make<ItemTextField>(Item::create(item->itemInfoId, item->num), true, false, fontSize);
    if (const auto* creature = dynamic_cast<const RewardMember*>(reward))
        return make<JobTextField>(creature->member(), 1, fontSize);
    if (const auto* gold = dynamic_cast<const RewardMoney*>(reward))
        return make<MoneyTextField>(gold->amount, false, fontSize);
    if (const auto* crystals = dynamic_cast<const RewardCrystal*>(reward))
        return make<MoneyTextField>(crystals->num, true, fontSize);
    return nullptr;
}

MissionInfoView::MissionInfoView() {
    tfName = $cell("", 0, -2, WIDTH, 13).addTo(this);
    labelBonus = $cellLabel("ボーナス", 0, 17, 42, 9).addTo(this);
    tfBonus = $cell("", 44, 17, 180, 12).addTo(this);
    label_clear = $t(Atlas_component_new::label_clear0000()).untouchable().y(17).addTo(this);
    // Right-aligned in the row, which takes the width of the finished image.
    label_clear->setX(WIDTH - label_clear->width());
}

MissionWinView::MissionWinView() : FramedWindow(310, 182, "ミッション情報") {
    constexpr double ROW_PITCH = 49;
    for (int index = 0; index < std::ssize(infos); ++index) {
        // Rows start 3, 52 and 101 below CONTENT_TOP, with a rule 7 above each but the first. The
        // stars stand at 246, 264 and 282, so the last ends at 298 in the 310-wide frame.
        const double top = CONTENT_TOP + 3 + ROW_PITCH * index;
        if (index > 0) addRule(top - 7);
        stars.push_back($icon(Atlas_component_new::icon_star0000(), 16).pos(246 + 18 * index, 7).addTo(this));
        infos.at(index) = $(make<MissionInfoView>()).pos(PADDING, top).addTo(this);
    }
    // Only the rows' rewards take touches.
    for (const auto& child : children())
        if (!as<MissionInfoView>(child)) child->setTouchable(false);
}

}  // namespace game
