#pragma once

#include "game/model/Prelude.h"
#include "orvel/animation/OTween.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"

namespace game {

/// What the header and the tab bar share: a bar of the top layer that slides over an edge of the screen, and takes no
/// touches on its way. It begins at rest, invisible and off the display.
class SlidingBar : public Sprite {
public:
    /// Both complete when the slide's time is over, even if another slide has taken its place.
    virtual Future<> show();
    Future<> hide();
    /// False while it slides.
    bool isShown() const { return parent() && visible() && y() == _restingY; }
    /// Takes it off the display, so that the next scene that wants it shows it without a slide.
    void resetPosition();
    /// As a scene becomes active: a bar that is not wanted vanishes, and one that was off the display is there at once.
    void followScene(bool wanted);

protected:
    SlidingBar(double restingY, double hiddenY);

    virtual void attach();

private:
    /// False when it was cut short.
    Future<bool> slideTo(double goalY);
    void stopSlide();

    double _restingY;
    double _hiddenY;
    Ref<OTween> _slide;
    double _slideGoal = 0;
};

}  // namespace game
