/*
 * Loads pages through HttpClient or from a string and lays out their blocks as text fields in a
 * scroller. loadURL() and the history calls pick an entry of _visits and go on to reload(), which
 * fetches location() and ends in showPage() and a signal, for a failure too. loadString() leaves
 * _visits alone, so a later reload() goes back to the last address. Whatever is under way is tied
 * to _loading, and stop() drops it.
 */
#include "platform/native/StageWebView.h"

#include <fmt/format.h>

#include "platform/controls/Scroller.h"
#include "platform/core/Unicode.h"
#include "platform/display/Quad.h"
#include "platform/display/render/Renderer.h"
#include "platform/native/NativeStage.h"
#include "platform/native/views/SystemLook.h"
#include "platform/net/HttpClient.h"
#include "platform/text/TextField.h"

namespace platform {
namespace {

WebPage pageOf(std::string_view text, std::string_view mimeType) {
    // Only the start is compared, as parameters may follow the type: "text/plain; charset=utf-8"
    // counts too.
    return mimeType.starts_with("text/plain") ? WebPage{.blocks = {{std::string(text)}}} : WebPage::fromHtml(text);
}

/// A page of the install, as the install names it ("doc/kiyaku.htm" for "app:/doc/kiyaku.htm").
std::optional<std::string> installedPageOf(std::string_view url) {
    constexpr std::string_view SCHEME = "app:/";
    if (!url.starts_with(SCHEME)) return std::nullopt;
    return std::string(url.substr(SCHEME.size()));
}

/// What an editor writes: no byte that a damaged file alone would hold.
bool isText(std::string_view bytes) {
    // A zero byte is well-formed UTF-8, so it needs a test of its own.
    return bytes.find('\0') == std::string_view::npos && isWellFormed(bytes);
}

}  // namespace

StageWebView::StageWebView() {
    // Listens on the whole stage, because a touch that begins elsewhere must take the focus away.
    Stage::current().signals().touch.add(this, [this](const TouchEvent& event) {
        if (event.touch.phase == TouchPhase::BEGAN) setFocus(event.getTouch(this) != nullptr);
    });
}

void StageWebView::attach() {
    NativeStage::current().views().addChild(this);
}

void StageWebView::dispose() {
    stop();
    removeFromParent();
    Sprite::dispose();
}

void StageWebView::setViewPort(const Rectangle& pixels) {
    _viewPort = pixels;
    const Rectangle area = NativeStage::fromScreen(pixels);
    _box = {0, 0, area.width, area.height};
    setPosition(area.topLeft());
    layOut();
}

void StageWebView::loadURL(const std::string& url) {
    // Drops the visits ahead of the current one: with A, B and C and the index at 1, the index
    // becomes 2, C goes, and the new address lands at 2.
    if (!_visits.empty()) _visits.resize(++_visitIndex);
    _visits.push_back(url);
    reload();
}

void StageWebView::loadString(const std::string& text, const std::string& mimeType) {
    stop();
    showPage(pageOf(text, mimeType));
    // Sent from a poll, not from within this call, and tied to _loading, so a new load or stop()
    // cancels it.
    Runtime::current().sigPoll.addOnce(&_loading, [this] { sigComplete.dispatch(); });
}

void StageWebView::reload() {
    if (_visits.empty()) return;
    const auto onError = [this](const Failure& error) {
        const auto installed = installedPageOf(location());
        const std::string advice =
            installed ? *installed + " を読み込めませんでした。" : "通信環境を確かめて、もう一度お試しください。";
        showPage({.blocks = {{"ページを表示できません", true}, {advice}}});
        sigError.dispatch(error);
    };
    const auto onResponse = [this, onError](const HttpResponse& response) {
        if (response.status >= 400) return onError(IoError(fmt::format("{}: status {}", location(), response.status)));
        const std::string_view text = asText(response.body);
        const bool isInstalled = installedPageOf(location()).has_value();
        if (isInstalled && !isText(text))
            return onError(FormatError(fmt::format("{}: not a page of text", location())));
        WebPage page = pageOf(text, findHeader(response.headers, "content-type").value_or(""));
        // Every page that the game ships has something to read: one without a word has lost its text.
        if (isInstalled && page.blocks.empty())
            return onError(FormatError(fmt::format("{}: a page without text", location())));
        showPage(std::move(page));
        sigLocationChange.dispatch(response.url);
        sigComplete.dispatch();
    };
    // An answer to an earlier request would otherwise be shown and reported under the new
    // location().
    stop();
    HttpClient::current().send(&_loading, {.url = location()}, {onResponse, onError});
}

void StageWebView::historyBack() {
    if (isHistoryBackEnabled()) revisit(_visitIndex - 1);
}

void StageWebView::historyForward() {
    if (isHistoryForwardEnabled()) revisit(_visitIndex + 1);
}

Bitmap StageWebView::drawViewPortToBitmap() {
    if (_box.isEmpty()) return {};
    // The scale brings back screen pixels: a view port 640 wide over a box of 320 units is
    // captured at 2.
    return Stage::current().renderer().capture(*this, _box, _viewPort.width / _box.width);
}

void StageWebView::revisit(std::size_t index) {
    // Set before the signal, so its listeners already read the target from location().
    _visitIndex = index;
    sigLocationChanging.dispatch(location());
    reload();
}

void StageWebView::showPage(WebPage page) {
    _page = std::move(page);
    layOut();
}

void StageWebView::layOut() {
    constexpr double MARGIN = 16;
    constexpr double GAP = 6;
    removeChildren();
    if (_box.isEmpty()) return;
    addChild(make<Quad>(_box.width, _box.height, SystemLook::PAPER));
    const auto scroller = addChild(make<ScrollContainer>());
    scroller->setSize(_box.width, _box.height);

    double y = MARGIN;
    for (const auto& [text, isHeading] : _page.blocks) {
        const double width = _box.width - 2 * MARGIN;
        const auto field = isHeading ? SystemLook::heading(text, width) : SystemLook::paragraph(text, width);
        if (isHeading && y > MARGIN) y += 2 * GAP;
        scroller->addChild(field)->setPosition(MARGIN, y);
        // A block 40 high at 16 puts the next at 62, or at 74 if that is a heading.
        y += field->height() + GAP;
    }
    // Serves for its height alone: it extends the scrolled content by MARGIN below the last block.
    scroller->addChild(make<Quad>(1, MARGIN, SystemLook::PAPER))->setY(y - GAP);
}

void StageWebView::setFocus(bool focused) {
    if (std::exchange(_hasFocus, focused) != focused) (focused ? sigFocusIn : sigFocusOut).dispatch();
}

}  // namespace platform
