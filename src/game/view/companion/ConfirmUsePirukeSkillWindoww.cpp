/*
 * Lays out a window that asks whether to use the cheer, with its effects, a gauge of the points
 * and a button. The points are read once, in the constructor, so an open window does not follow
 * later changes. A tap on the button is not handled here; the owner connects it.
 */
#include "game/view/companion/ConfirmUsePirukeSkillWindoww.h"

#include "game/model/record/UserData.h"
#include "game/view/companion/CheerPieces.h"
#include "game/view/ui/Cells.h"

namespace game {

ConfirmUsePirukeSkillWindoww::ConfirmUsePirukeSkillWindoww() : FramedWindow(280, 152, "ぺけろんの応援を使いますか？") {
    constexpr int NEEDED_POINTS = 100;
    // Capped, so that 130 points fill the gauge exactly and still pass the button's test for
    // equality.
    const int points = std::min(UserData::current().pirukeSkillPoint(), NEEDED_POINTS);
    addCheerExplanation(this, PADDING, CONTENT_TOP);

    $strip(width(), 120, 26).addTo(this);
    $cellLabel("応援したい気持ち", PADDING, 124, 110, 11).addTo(this);
    const auto frame = $(make<HeaderGuageBg>()).pos(134, 127).addTo(this);
    GuagePirukeSkillPointLong_ = addChild(make<GuagePirukeSkillPointLong>(NEEDED_POINTS, points));
    frame->seat(GuagePirukeSkillPointLong_);

    TextNaviButtonShort_ = make<TextNaviButtonShort>("使う");
    TextNaviButtonShort_->setIsEnable(points == NEEDED_POINTS);
    addButtonRow({TextNaviButtonShort_}, 162);
    // Under the window, the note has a plate of its own, or the battle's status panel would read through beside it.
    const bool isShort = points < NEEDED_POINTS;
    $window(width(), 20).pos(0, 195).visible(isShort).addTo(this);
    // Added after its plate, so that it is drawn on top.
    tfCannotUse = $cell("応援したい気持ちがたりません", 0, 199, width(), 11).center().visible(isShort).addTo(this);
}

}  // namespace game
