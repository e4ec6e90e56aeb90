/*
 * Shows a five-second countdown in place of a video and reports how it ended. The constructor
 * builds the whole picture, and from then on `passTime` moves the countdown and the bar. Reaching
 * the end sends `sigWatched` and then closes the view; the button closes it without that signal.
 * Both ways meet in `close`, which sends `sigClosed`.
 */
#include "platform/native/ads/SampleVideoView.h"

#include "platform/display/Quad.h"
#include "platform/display/SlicedImage.h"
#include "platform/display/Stage.h"
#include "platform/native/views/SystemLook.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

constexpr double PICTURE_WIDTH = 272;
constexpr double PICTURE_HEIGHT = 153;
// From the picture's top to the close button's bottom edge; it centres the content and places the
// button.
constexpr double VIDEO_CONTENT_HEIGHT = 290;
constexpr double PROGRESS_HEIGHT = 4;

}  // namespace

SampleVideoView::SampleVideoView() {
    const Stage& stage = Stage::current();
    addChild(make<Quad>(stage.stageWidth(), stage.stageHeight(), SystemLook::INK));
    addChild(_content)->setPosition((stage.stageWidth() - PICTURE_WIDTH) / 2,
                                    std::round((stage.stageHeight() - VIDEO_CONTENT_HEIGHT) / 2));

    _content->addChild(SystemLook::roundedBox(PICTURE_WIDTH, PICTURE_HEIGHT, 12, SystemLook::ACCENT));
    addCaption("動画広告のサンプル", 16, 16, 0xFFFFFF);
    _countdown = _content->addChild(SystemLook::caption("", PICTURE_WIDTH, 88, 0xFFFFFF));
    _countdown->setFontSize(56);
    _countdown->setY(48);

    // The rows follow from this: the bar is at 165, the captions, each 26 high, at 181 and 205,
    // and the button at 290 - 34 = 256.
    const double barY = PICTURE_HEIGHT + 12;
    _content->addChild(make<Quad>(PICTURE_WIDTH, PROGRESS_HEIGHT, SystemLook::SOFT_INK))->setY(barY);
    _progressBar = _content->addChild(make<Quad>(PICTURE_WIDTH, PROGRESS_HEIGHT, SystemLook::SELECTION));
    _progressBar->setY(barY);

    addCaption("最後まで見ると報酬がもらえます", barY + 16, 13, SystemLook::PAPER);
    addCaption("本物の広告は流れません", barY + 40, 11, SystemLook::SELECTION);
    addCloseButton();
    // Needs the countdown and the bar made above; it sets them to "5" and to no width.
    showProgress();
    setPassesTime(true);
}

void SampleVideoView::addCaption(const std::string& text, double y, double size, std::uint32_t color) {
    const auto caption = _content->addChild(SystemLook::caption(text, PICTURE_WIDTH, 26, color));
    caption->setFontSize(size);
    caption->setY(y);
}

void SampleVideoView::addCloseButton() {
    constexpr double WIDTH = 160, HEIGHT = 34;
    Sprite* button = _content->addChild(make<Sprite>());
    button->setPosition((PICTURE_WIDTH - WIDTH) / 2, VIDEO_CONTENT_HEIGHT - HEIGHT);
    button->addChild(SystemLook::roundedBox(WIDTH, HEIGHT, 9, SystemLook::SOFT_INK));
    button->addChild(SystemLook::caption("見るのをやめる", WIDTH, HEIGHT, SystemLook::PAPER));
    SystemLook::makeButton(button, this, [this] { close(); });
}

void SampleVideoView::passTime(double seconds) {
    _elapsed += seconds;
    if (_elapsed < SECONDS) return showProgress();
    // Sent before closing, so that a listener hears of the reward before the end.
    sigWatched.dispatch();
    close();
}

void SampleVideoView::showProgress() {
    // Rounded up, the number runs from 5 to 1: with 0.1 s left it still reads 1, and at the end
    // `passTime` no longer comes here.
    _countdown->setText(std::to_string(static_cast<int>(std::ceil(SECONDS - _elapsed))));
    _progressBar->setScaleX(_elapsed / SECONDS);
}

void SampleVideoView::close() {
    // Without a parent it has been closed already, so a second call sends no second `sigClosed`.
    if (!parent()) return;
    removeFromParent();
    sigClosed.dispatch();
}

}  // namespace platform
