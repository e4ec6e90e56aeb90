/*
 * Builds dialogs whose height is worked out from their content before the frame is drawn, then
 * places the buttons by counting up from the bottom edge. Buttons go through placeButton, which
 * closes the window and sorts callbacks into those that run at the tap and those that wait for
 * sigCompleteClose. The banner and the native message text appear through the show hooks, which
 * DrawnWindow calls once the window is fully open, and go through the hide hooks when closing
 * starts.
 */
#include "kestrun/display/dialog/DialogWindows.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "kestrun/native/StageTextHelper.h"
#include "kestrun/wobbix/display/WobbixUi.h"
#include "platform/native/Desktop.h"

namespace kestrun {
namespace {

constexpr double CLOSING_SECONDS = 0.15;
constexpr int SIDE_MARGIN = 10;
constexpr int CONTENT_WIDTH = AbstractDialogWindow::DIALOG_WIDTH - 2 * SIDE_MARGIN;
constexpr int CONTENT_TOP = DrawnWindow::HEADER_HEIGHT + DrawnWindow::MARGIN_BOTTOM_HEADER - 2;
constexpr int BUTTON_ROW_PITCH = 50;
constexpr int WIDE_BUTTON_HEIGHT = 38;

double bannerHeight(const DialogContent& content) {
    return content.banner ? content.banner->height() : 0;
}

double messageHeight(const DialogContent& content) {
    return StageTextHelper::calcHeight(content.message, CONTENT_WIDTH, AbstractDialogWindow::MESSAGE_FONT_SIZE);
}

double dialogHeight(const DialogContent& content, int buttonsHeight) {
    using Window = AbstractDialogWindow;
    // With no banner, a message 20 high and the default 30 for buttons this is 44 + 12 + 0 + 20 +
    // 14 + 30 + 10 = 130, and buttonTop then gives 130 - 10 - 30 = 90.
    return std::trunc(Window::HEADER_HEIGHT + Window::MARGIN_BOTTOM_HEADER + bannerHeight(content) +
                      messageHeight(content) + Window::MARGIN_TOP_BUTTON + buttonsHeight +
                      Window::MARGIN_BOTTOM_BUTTON);
}

Ref<SpriteButton> wideButton(const std::string& label) {
    return WobbixUi::createWobbixButton(label, 21, CONTENT_WIDTH, WIDE_BUTTON_HEIGHT);
}

}  // namespace

// The base class is initialised first, so content is still whole when its height and title are
// read, and only then is it moved into _content.
AbstractDialogWindow::AbstractDialogWindow(DialogContent content, int buttonsHeight)
    : DrawnWindow(DIALOG_WIDTH, dialogHeight(content, buttonsHeight), content.title),
      _content(std::move(content)),
      _buttonsHeight(buttonsHeight) {
    sigCompleteClose.add(this, [this] {
        // Whatever the callback throws, the dialog has to leave the stage, or it would block the screen for good.
        if (_afterClosing) Runtime::current().guarded(_afterClosing);
    });
}

void AbstractDialogWindow::placeButton(SpriteButton* button, Point place, DialogCallback afterClosing,
                                       DialogCallback atTap) {
    const auto onPush = [this, afterClosing, atTap] {
        // The window stays touchable while it shrinks, so later taps can arrive here and must not
        // replace the callback of the first.
        if (isClosing()) return;
        // Stored before close, as the listener on sigCompleteClose reads it; atTap comes last,
        // when the window already counts as closing.
        _afterClosing = afterClosing;
        close(CLOSING_SECONDS);
        if (atTap) atTap();
    };
    $(button).point(place).onPush(this, onPush).addTo(this);
}

void AbstractDialogWindow::placeButton(const std::string& label, double centreX, DialogCallback afterClosing) {
    const auto button = WobbixUi::createWobbixButton(label, BUTTON_FONT_SIZE);
    placeButton(button, {centreX - button->buttonWidth() / 2, buttonTop()}, std::move(afterClosing));
}

void AbstractDialogWindow::showObjects() {
    if (_content.banner) $t(_content.banner).name("banner").centerX(DIALOG_WIDTH).y(CONTENT_TOP).addTo(this);
}

void AbstractDialogWindow::hideObjects() {
    removeChildByName("banner");
}

void AbstractDialogWindow::showText() {
    DrawnWindow::showText();
    // Native text is placed in stage coordinates, and the corner is right only at full scale,
    // which holds when finishOpening calls this.
    const Point corner = localToGlobal({0, 0});
    const Rectangle area{std::trunc(corner.x) + SIDE_MARGIN,
                         std::trunc(corner.y) + CONTENT_TOP + bannerHeight(_content), CONTENT_WIDTH,
                         messageHeight(_content)};
    _messageText = StageTextHelper::creaate(_content.message, area, {.fontSize = MESSAGE_FONT_SIZE, .multiline = true});
}

void AbstractDialogWindow::hideText() {
    DrawnWindow::hideText();
    if (_messageText) std::exchange(_messageText, nullptr)->dispose();
}

AlertDialogWindow::AlertDialogWindow(DialogContent content, DialogCallback callback)
    : AbstractDialogWindow(std::move(content)) {
    placeButton("　　O K　　", winWidth / 2, std::move(callback));
}

ConfirmDialogWindow::ConfirmDialogWindow(DialogContent content, DialogCallback onOk, DialogCallback onCancel)
    : AbstractDialogWindow(std::move(content)) {
    placeButton("   O K   ", winWidth / 4, std::move(onOk));
    placeButton("キャンセル", winWidth * 3 / 4, std::move(onCancel));
}

NavigationDialogWindow::NavigationDialogWindow(DialogContent content, std::string url, DialogCallback onNavigate,
                                               DialogCallback onClose)
    : AbstractDialogWindow(std::move(content), 2 * WIDE_BUTTON_HEIGHT + 10) {
    // The page opens at the tap, while onNavigate waits until the window has closed.
    const auto openPage = [url] { Desktop::current().openUrl(url); };
    placeButton(wideButton("くわしく見る"), {SIDE_MARGIN, buttonTop()}, std::move(onNavigate), openPage);
    placeButton(wideButton("閉じる"), {SIDE_MARGIN, buttonTop() + BUTTON_ROW_PITCH}, std::move(onClose));
}

PseudoNativeDialogWindow::PseudoNativeDialogWindow(DialogContent content, const std::vector<std::string>& labels,
                                                   std::function<void(int)> callback)
    : AbstractDialogWindow(std::move(content)) {
    for (int index = 0; index < std::ssize(labels); ++index) {
        // Two buttons to a row: index 0 stands at x = 20, index 1 at x = 160, and index 2 starts
        // the next row 50 lower.
        const int column = index % 2;
        const int row = index / 2;
        const auto report = [callback, index] {
            if (callback) callback(index);
        };
        placeButton(WobbixUi::createWobbixButton(labels[index], BUTTON_FONT_SIZE),
                    {20.0 + 140 * column, buttonTop() + BUTTON_ROW_PITCH * row}, nullptr, report);
    }
}

}  // namespace kestrun
