/*
 * Lets the player tick entries in a scrolling list and hands them over once their number fits the
 * range. A tick travels from the row's check box through onChange into choiced, which both the
 * counter and the OK button read. The constructor builds the header before it calls showCount,
 * since the counter field is made there, and fills the rows first so that entries ticked in
 * advance are counted.
 */
#include "game/view/member/ChoiceItemWindow.h"

#include "game/model/member/Member.h"
#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"
#include "game/view/ui/Cells.h"

namespace game {

namespace {

constexpr double CHOICE_FOOTER_TOP = 374;

}  // namespace

ChoiceItemWindow::ChoiceItemWindow(const std::string& message, const ChoiceDatas& datas, orvel::Range count,
                                   bool enableCancel, const MemberPtr& showMember, const ChoiceDatas& checkedDatas)
    : FramedWindow(310, 420), range(count) {
    // The member's name needs 16 more units above the list: the message then stands at 68 - 45 =
    // 23 instead of 7, and a drawn name at 11.
    const double listTop = showMember ? 68 : 52;
    addHeader(message, showMember, listTop);
    addRows(datas, checkedDatas, listTop);
    addFooter(enableCancel);
    showCount();
}

void ChoiceItemWindow::addHeader(const std::string& message, const MemberPtr& showMember, double bottom) {
    $strip(width(), 5, bottom - 5).addTo(this);
    tfMessage = $label(message, 286, 34, 11).center().middle().autoScale().pos(PADDING, bottom - 45).addTo(this);
    if (showMember) addMemberName(showMember);
    tfChoiceNum = $cellLabel("", 250, bottom - 18, 50, 11).right().addTo(this);
    addRule(bottom - 1);
}

void ChoiceItemWindow::addMemberName(const MemberPtr& member) {
    constexpr double NAME_SCALE = 0.75;
    constexpr double ABOVE_MESSAGE = 12;
    if (const Ref<Image> name = NameImageHolder::getImage(member)) {
        $(name).scale(NAME_SCALE).centerX(width()).y(tfMessage->y() - ABOVE_MESSAGE).untouchable().addTo(this);
        return;
    }
    // A name that is not among the drawn ones is written out at the top of the band.
    $typedName(member->displayName, 286, 18, 12).color(UiColors::LIGHT_YELLOW).center().pos(PADDING, 6).addTo(this);
}

void ChoiceItemWindow::addRows(const ChoiceDatas& datas, const ChoiceDatas& checkedDatas, double top) {
    // The second argument comes to 420 - 374 = 46, the height from the footer's top to the
    // window's bottom.
    const auto list = addScrollList(top, height() - CHOICE_FOOTER_TOP);
    list->nextY = 10;
    std::vector<Ref<ChoiceItem>> rows;
    for (const ChoiceData& data : datas) {
        rows.push_back(list->addRow(make<ChoiceItem>(data), ChoiceItem::ITEM_HEIGHT + ChoiceItem::GAP_HEIGHT,
                                    (list->width() - ChoiceItem::ITEM_WIDTH) / 2));
        rows.back()->sigChange.add(this, &ChoiceItemWindow::onChange);
    }
    list->nextY += 200;

    // Each entry claims the first equal row that is still unticked, so an entry given twice ticks
    // two equal rows if there are two. One without a free row is skipped and does not enter
    // choiced, which keeps the count in step with the boxes.
    for (const ChoiceData& data : checkedDatas) {
        const auto row = std::ranges::find_if(
            rows, [&](const auto& item) { return item->data == data && !item->checkBox->checked(); });
        if (row == rows.end()) continue;
        (*row)->checkBox->simpleCheck();
        choiced.push_back(data);
    }
}

void ChoiceItemWindow::addFooter(bool enableCancel) {
    $strip(width(), CHOICE_FOOTER_TOP, 41.5).addTo(this);
    addRule(CHOICE_FOOTER_TOP);
    ReturnButtonShort_ = $(make<ReturnButtonShortFx>())
                             .pos(8, 378)
                             .visible(enableCancel)
                             .onPush(this, [this] { sigReturn.dispatch(); })
                             .get();
    // Hiding the button goes together with switching off its back key, so that a window without
    // cancel is not left that way. OK then moves from 158 to 83.
    ReturnButtonShort_->enableBackKey = enableCancel;
    addChild(ReturnButtonShort_);
    ShortOkButton_ =
        $(make<ShortOkButton>()).pos(enableCancel ? 158 : 83, 378).onPush(this, &ChoiceItemWindow::onOk).addTo(this);
}

// Unticking removes the first equal entry and leaves the others in their order. With equal
// duplicates it does not matter which one goes.
void ChoiceItemWindow::onChange(const ChoiceData& data, bool isChecked) {
    if (isChecked)
        choiced.push_back(data);
    else if (const auto found = std::ranges::find(choiced, data); found != choiced.end())
        choiced.erase(found);
    showCount();
}

// Both ends of the range are allowed: for 1 to 3, no tick and four ticks each bring a toast, while
// three pass. When the range has length 0, the first message drops "or more" and asks for just
// that number.
void ChoiceItemWindow::onOk() {
    if (std::ssize(choiced) < range.start)
        Toast::show(std::to_string(range.start) +
                        (range.length() == 0 ? "個 選択してください。" : "個以上、選択してください。"),
                    2);
    else if (std::ssize(choiced) > range.end)
        Toast::show(fmt::format("選択できるのは{}個までです。", range.end), 2);
    else
        sigChoice.dispatch(choiced);
}

void ChoiceItemWindow::showCount() {
    tfChoiceNum->setText(fmt::format("{} / {}", choiced.size(), range.end));
}

}  // namespace game
