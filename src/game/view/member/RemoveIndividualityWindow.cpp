/*
 * Asks for confirmation and then carries out the removal of an individuality, from payment to the
 * history entry. The window changes the shared member itself and reports the outcome through
 * sigRemoved or sigCancel; it does not close itself. A failed check shows a toast and leaves the
 * window as it was.
 */
#include "game/view/member/RemoveIndividualityWindow.h"

#include "game/model/member/Member.h"
#include "game/service/UserDataService.h"
#include "game/service/history/HistoryService.h"
#include "game/ui/Ui.h"
#include "game/view/member/MemberFigure.h"
#include "game/view/ui/Cells.h"

namespace game {

RemoveIndividualButton::RemoveIndividualButton() : TextButton(ButtonFace::GRAY, "この個性を消す", 100, 25, 10) {
    // The icon takes the left end, so the label is moved to 22 and narrowed to 74, ending 4 units
    // before the button's edge at 100.
    addIcon(Atlas_component_new::icon_crystal0000())->setX(6);
    $(tfLabel).x(22).width(74);
}

CrystalRemoveIndiButton::CrystalRemoveIndiButton(int price)
    : TextButton(ButtonFace::YELLOW, fmt::format("{} で消す", price), 110, 32.5, 12) {
    constexpr double ICON_PITCH = 15;
    const double textWidth = tfCrystal->textWidth();
    // Centres icon and text as one block: on a face 110 wide, a text of 45 gives (110 - 60) / 2 =
    // 25 for the icon and 40 for the text.
    const double left = (face->width() - (ICON_PITCH + textWidth)) / 2;
    addIcon(Atlas_component_new::icon_crystal0000())->setX(left);
    $(tfCrystal).x(left + ICON_PITCH).width(textWidth + 2);
}

// The body reads _member, since the parameter has been moved from and is empty by then.
RemoveIndividualityWindow::RemoveIndividualityWindow(MemberPtr member, const LearnedAbility& individuality)
    : FramedWindow(255, 170, "個性の除去"), _member(std::move(member)), _individuality(individuality) {
    $cell("この個性を消しますか？", PADDING, 30, 231, 12).center().addTo(this);
    $strip(width(), 52, 48).alpha(0.5).addTo(this);
    $figure(_member->job, 3).pos(32, 58).addTo(this);
    $typedName(_member->displayName, 150, 20, 12).pos(80, 57).addTo(this);
    tfIndividuality =
        $label(individuality.name(), 164, 20, 13).color(UiColors::LIGHT_YELLOW).autoScale().pos(80, 76).addTo(this);
    tfRemoveCount = $cell(fmt::format("消した回数: {}回", _member->removeIndividualityCount), PADDING, 103, 231, 10)
                        .center()
                        .addTo(this);

    MiniButtonCancel2_ =
        $(make<MiniButtonCancel2>()).pos(12, 124.45).onPush(this, [this] { sigCancel.dispatch(); }).addTo(this);
    MiniButtonCancel2_->pushSound = SoundHolder::buttonCancel();
    CrystalRemoveIndiButton_ = $(make<CrystalRemoveIndiButton>(_member->removeIndividualityPrice()))
                                   .pos(132, 126)
                                   .onPush(this, &RemoveIndividualityWindow::onRemove)
                                   .addTo(this);
}

void RemoveIndividualityWindow::onRemove() {
    // Checked before paying, so that no crystals are spent on an individuality the member no
    // longer has.
    if (std::ranges::find(_member->individualities, _individuality) == _member->individualities.end())
        return VelquinUi::toast("個性が見つかりません", 1.5, 80);
    // Kept in a local so that the amount charged and the amount written to the history are the
    // same.
    const int price = _member->removeIndividualityPrice();
    if (!UserData::current().useCrystal(price)) return VelquinUi::toast("クリスタルが足りません", 1.2, 80);

    _member->removeIndividuality(_individuality);
    // Saving comes after both payment and removal, so one save holds the two together.
    $userData().save();
    sigRemoved.dispatch(_individuality);
    $history().putAndSync(
        HistoryUseCrystal::create(HistoryUseCrystal::TYPE_REMOVE_INDIVIDUALITY, price,
                                  {{"name", _member->displayName}, {"individuality", _individuality.name()}}));
}

}  // namespace game
