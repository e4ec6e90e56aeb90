/*
 * Builds one-line labels that pair an icon with a text. The base class places the text field; a
 * subclass adds its picture, and where a tap should open details it connects the signal of an
 * invisible quad laid over the line. Items and jobs get such a quad, money does not.
 */
#include "game/ui/widget/Labels.h"

#include "game/display/CharaImageHelper.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/ui/IconCreator.h"
#include "game/ui/Ui.h"
#include "game/ui/widget/TransparentTouchQuadES.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

/// A long name has shrunk, and would seem to float.
double sinkOf(const std::string& text) {
    // Counted in UTF-16 units: 9 or 10 give 0.5, 11 or 12 give 1, more give 1.5. A count shown
    // behind the name is part of the text and adds to the length.
    const int length = utf16Length(text);
    if (length > 12) return 1.5;
    if (length > 10) return 1;
    return length > 8 ? 0.5 : 0;
}

std::string jobWithCount(const Job& job, int count) {
    return count > 1 ? fmt::format("{} {}人", job.displayName, count) : job.displayName;
}

}  // namespace

IconLabel::IconLabel(int size, const std::string& text)
    : fontSize(size), tfName($label(text, 120, 24, size).pos(size + 2, -3).addTo(this)) {}

void IconLabel::addIcon(DisplayObject* icon) {
    $(icon).rect(0, 1, fontSize + 2, fontSize + 2).untouchable().addTo(this);
    tfName->setY(-5.5);
    tfName->setVAlign(VAlign::CENTER);
    tfName->setAutoScale(true);
}

Signal<>& IconLabel::addTapArea(double width) {
    return $(make<TransparentTouchQuadES>(width, 28)).y(-7).addTo(this)->sigPush;
}

// The base is initialised before `item`, so the text is read from `stack` before the member moves
// it away.
ItemTextField::ItemTextField(ItemPtr stack, bool displayNum, bool showHasNum, int size, bool notDisplayNum1)
    : IconLabel(size, displayNum && (stack->num > 1 || !notDisplayNum1) ? stack->nameWithNum() : stack->name()),
      item(std::move(stack)) {
    addIcon(ItemIconCreator::createImage(item->itemInfo(), fontSize + 2));
    // This has to follow addIcon, which sets y to -5.5. A text of 11 units ends up at -4.5.
    tfName->setY(tfName->y() + sinkOf(tfName->text()));
    addTapArea(134).add(this, [this, showHasNum] { VelquinUi::showItemInfo(item, !showHasNum); });
}

JobTextField::JobTextField(MemberPtr creature, int count, int size)
    : IconLabel(size, jobWithCount(*creature->job, count)), member(std::move(creature)), num(count) {
    // The picture does not go through addIcon, so it is not fitted to the font size and the text
    // stays at y -3.
    $t(CharaImageHelper::createTexture(member->job->imageIndex)).untouchable().addTo(this);
    addTapArea(100).add(this, [this] { VelquinUi::showJobDetail(member->job); });
}

MoneyTextField::MoneyTextField(int sum, bool inCrystals, int size)
    : IconLabel(size, std::to_string(sum)), amount(sum), isCrystal(inCrystals) {
    addIcon(make<Image>(isCrystal ? Atlas_component_new::icon_crystal0000() : Atlas_component_new::icon_gold0000()));
}

}  // namespace game
