#pragma once

#include <functional>
#include <vector>

#include "kestrun/display/button/SpriteButton.h"
#include "kestrun/display/dialog/DrawnWindow.h"
#include "platform/display/texture/Texture.h"

namespace kestrun {

/// May be empty.
using DialogCallback = std::function<void()>;

struct DialogContent {
    std::string title;
    std::string message;
    /// Shown above the message, if there is one.
    TexturePtr banner;
};

/// A window that is as high as its banner, its message and its buttons need.
class AbstractDialogWindow : public DrawnWindow {
public:
    static constexpr int DIALOG_WIDTH = 300;
    static constexpr int MESSAGE_FONT_SIZE = 16;
    static constexpr int BUTTON_FONT_SIZE = 16;
    static constexpr int BUTTON_HEIGHT = 30;
    static constexpr int MARGIN_TOP_BUTTON = 14;
    static constexpr int MARGIN_BOTTOM_BUTTON = 10;

protected:
    AbstractDialogWindow(DialogContent content, int buttonsHeight = BUTTON_HEIGHT);

    /// Where the first row of buttons begins.
    double buttonTop() const { return winHeight - MARGIN_BOTTOM_BUTTON - _buttonsHeight; }
    /// The first tap on any button closes the window: `atTap` runs at once, `afterClosing` when it has gone.
    void placeButton(SpriteButton* button, Point place, DialogCallback afterClosing, DialogCallback atTap = {});
    /// In the first row, centred on that x.
    void placeButton(const std::string& label, double centreX, DialogCallback afterClosing);

    void showObjects() override;
    void hideObjects() override;
    void showText() override;
    void hideText() override;

private:
    DialogContent _content;
    int _buttonsHeight;
    Ref<StageText> _messageText;
    DialogCallback _afterClosing;
};

class AlertDialogWindow : public AbstractDialogWindow {
public:
    AlertDialogWindow(DialogContent content, DialogCallback callback);
};

class ConfirmDialogWindow : public AbstractDialogWindow {
public:
    ConfirmDialogWindow(DialogContent content, DialogCallback onOk, DialogCallback onCancel);
};

/// Its first button opens a web page in the browser.
class NavigationDialogWindow : public AbstractDialogWindow {
public:
    NavigationDialogWindow(DialogContent content, std::string url, DialogCallback onNavigate, DialogCallback onClose);
};

/// Stands in for the system's dialog. It reports the index of the tapped button at once.
class PseudoNativeDialogWindow : public AbstractDialogWindow {
public:
    PseudoNativeDialogWindow(DialogContent content, const std::vector<std::string>& labels,
                             std::function<void(int)> callback);
};

}  // namespace kestrun
