/*
 * Builds a dialog from top to bottom on a card whose height depends on its contents. The
 * constructor passes a running `y` through the title, the message and the buttons, and only then
 * knows how high the card's background must be. A push sends the button's index through
 * `sigAnswer`; the view does not remove itself, so that is left to whoever listens.
 */
#include "platform/native/views/DialogView.h"

#include "platform/controls/Scroller.h"
#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/native/views/SystemLook.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

constexpr double CARD_WIDTH = 272;
constexpr double CARD_PADDING = 18;
constexpr double CARD_INNER_WIDTH = CARD_WIDTH - 2 * CARD_PADDING;
constexpr double CARD_GAP = 8;
constexpr double CARD_BUTTON_HEIGHT = 34;
constexpr double MAX_MESSAGE_HEIGHT = 320;
constexpr double DIALOG_FADE_SECONDS = 0.12;

}  // namespace

DialogView::DialogView(const NativeDialog& dialog) {
    const Stage& stage = Stage::current();
    addChild(make<Quad>(stage.stageWidth(), stage.stageHeight(), 0x000000))->setAlpha(0.55);

    double y = CARD_PADDING;
    // An empty title or message adds neither a part nor its gap.
    if (!dialog.title.empty()) y = addTitle(dialog.title, y) + CARD_GAP;
    if (!dialog.message.empty()) y = addMessage(dialog.message, y) + CARD_GAP;
    const double height = addButtons(dialog.buttons, y + CARD_GAP) + CARD_PADDING;
    // Made last, as its height is known only now, and put at index 0 to lie behind the parts
    // already added.
    _card->addChildAt(SystemLook::roundedBox(CARD_WIDTH, height, 14, SystemLook::PAPER), 0);
    addChild(_card)->setPosition((stage.stageWidth() - CARD_WIDTH) / 2, std::round((stage.stageHeight() - height) / 2));

    setAlpha(0.25);
    setPassesTime(true);
}

void DialogView::passTime(double seconds) {
    // From the 0.25 of the constructor it is fully opaque after 0.75 * 0.12 = 0.09 s.
    setAlpha(alpha() + seconds / DIALOG_FADE_SECONDS);
}

double DialogView::addTitle(const std::string& title, double y) {
    const auto field = _card->addChild(SystemLook::heading(title, CARD_INNER_WIDTH));
    field->setPosition(CARD_PADDING, y);
    return y + field->height();
}

double DialogView::addMessage(const std::string& message, double y) {
    const auto scroller = _card->addChild(make<ScrollContainer>());
    const auto field = scroller->addChild(SystemLook::paragraph(message, CARD_INNER_WIDTH));
    scroller->setPosition(CARD_PADDING, y);
    // The extra gap widens the scroller to 244 and leaves a strip free to the right of the text. A
    // text 100.4 high gets 101 and fits; one of 500 gets 320 and scrolls.
    scroller->setSize(CARD_INNER_WIDTH + CARD_GAP, std::min(std::ceil(field->height()), MAX_MESSAGE_HEIGHT));
    return y + scroller->height();
}

double DialogView::addButtons(const std::vector<std::string>& labels, double y) {
    // Two buttons share a row, each (236 - 8) / 2 = 114 wide, with the first label on the right at
    // 140 and the second on the left at 18. Their indices stay those of the labels.
    if (labels.size() == 2) {
        const double width = (CARD_INNER_WIDTH - CARD_GAP) / 2;
        addButton(labels[0], 0, {CARD_PADDING + width + CARD_GAP, y, width, CARD_BUTTON_HEIGHT});
        addButton(labels[1], 1, {CARD_PADDING, y, width, CARD_BUTTON_HEIGHT});
        return y + CARD_BUTTON_HEIGHT;
    }
    for (int index = 0; index < std::ssize(labels); ++index, y += CARD_BUTTON_HEIGHT + CARD_GAP) {
        addButton(labels[index], index, {CARD_PADDING, y, CARD_INNER_WIDTH, CARD_BUTTON_HEIGHT});
    }
    // Takes back the gap after the last button: three from 100 stand at 100, 142 and 184, and the
    // result is 226 - 8 = 218. Without labels it cancels the gap that the constructor added.
    return y - CARD_GAP;
}

void DialogView::addButton(const std::string& label, int index, const Rectangle& area) {
    const bool isMain = index == 0;
    Sprite* button = _card->addChild(make<Sprite>());
    button->setPosition(area.topLeft());
    button->addChild(
        SystemLook::roundedBox(area.width, area.height, 9, isMain ? SystemLook::ACCENT : SystemLook::PALE_ACCENT));
    button->addChild(SystemLook::caption(label, area.width, area.height, isMain ? 0xFFFFFF : SystemLook::ACCENT));

    SystemLook::makeButton(button, this, [this, index] { sigAnswer.dispatch(index); });
}

}  // namespace platform
