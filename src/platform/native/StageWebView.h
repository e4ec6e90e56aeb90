#pragma once

#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/native/WebPage.h"

namespace platform {

/// A native web view. It shows the text of a page, to be scrolled; "app:/name" is a page of the install directory.
class StageWebView : public Sprite {
public:
    StageWebView();

    /// Shows it on the native stage, which keeps it until dispose().
    void attach();
    void dispose() override;

    /// In pixels of the screen.
    const Rectangle& viewPort() const { return _viewPort; }
    void setViewPort(const Rectangle& pixels);

    /// Both end in sigComplete or sigError on a later frame.
    void loadURL(const std::string& url);
    void loadString(const std::string& text, const std::string& mimeType = "text/html");
    void reload();
    void stop() { _loading.cancelBindings(); }

    bool isHistoryBackEnabled() const { return _visitIndex > 0; }
    bool isHistoryForwardEnabled() const { return _visitIndex + 1 < _visits.size(); }
    void historyBack();
    void historyForward();
    std::string location() const { return _visits.empty() ? "about:blank" : _visits[_visitIndex]; }
    const std::string& title() const { return _page.title; }

    void assignFocus() { setFocus(true); }
    Bitmap drawViewPortToBitmap();

    /// With the address. Changing is sent when the history is walked, not for loadURL().
    Signal<const std::string&> sigLocationChanging;
    Signal<const std::string&> sigLocationChange;
    Signal<> sigComplete;
    Signal<const Failure&> sigError;
    Signal<> sigFocusIn;
    Signal<> sigFocusOut;

private:
    void revisit(std::size_t index);
    void showPage(WebPage page);
    void layOut();
    void setFocus(bool focused);

    Rectangle _viewPort;
    Rectangle _box;
    WebPage _page;
    std::vector<std::string> _visits;
    std::size_t _visitIndex = 0;
    bool _hasFocus = false;
    /// Owns the load under way.
    Owner _loading;
};

}  // namespace platform
