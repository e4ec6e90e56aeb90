#pragma once

#include <string>

#include "kestrun/display/SdSprite.h"
#include "orvel/async/Future.h"

namespace platform {
class StageText;
}

namespace kestrun {

/// A titled frame that grows open and shrinks shut, also while the game stands still. Its texts are native ones, which
/// cannot be scaled, so they show only while it is open. Its centre lies a little above its position.
class DrawnWindow : public SdSprite {
public:
    static constexpr int HEADER_HEIGHT = 44;
    static constexpr int MARGIN_BOTTOM_HEADER = 12;

    DrawnWindow(double width, double height, std::string title);

    void open(DisplayObjectContainer* parent = nullptr, double seconds = 0);
    /// Does nothing while it is closing already.
    void close(double seconds = 0);
    bool isClosing() const { return _isClosing; }

    const double winWidth;
    const double winHeight;
    Signal<DrawnWindow*> sigCompleteOpen;
    Signal<DrawnWindow*> sigCompleteClose;

protected:
    virtual void showObjects() {}
    virtual void hideObjects() {}
    virtual void showText();
    virtual void hideText();

private:
    Future<> tweenScale(double scale, double seconds);
    void finishOpening();
    void finishClosing();

    std::string _title;
    Ref<StageText> _titleText;
    bool _isClosing = false;
};

}  // namespace kestrun
