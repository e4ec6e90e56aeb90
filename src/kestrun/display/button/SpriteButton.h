#pragma once

#include <any>
#include <vector>

#include "kestrun/display/SdSprite.h"
#include "kestrun/display/button/PushSound.h"
#include "orvel/display/button/IButton.h"
#include "platform/display/Quad.h"

namespace orvel {
class OTween;
}

namespace kestrun {

class Tint;

/// An object outside a button that follows its colour, scale and visibility.
struct IllegitimateChild {
    IllegitimateChild(DisplayObject* object, Quad* marker);

    /// Puts another object in this follower's place, taking its present scale as the normal one.
    void setDisplayObj(DisplayObject* object);

    Ref<DisplayObject> displayObj;
    /// An invisible marker inside the button's face that stands where the follower stands.
    Ref<Quad> quad;
    double originScaleX = 1;
    double originScaleY = 1;
};

/// Makes a button of any sprite. A subclass leaves the sprite out and draws into `upSprite()`.
/// Scaling the button scales its face: its own scale stays 1.
class SpriteButton : public SdSprite, public IButton {
public:
    explicit SpriteButton(Ref<Sprite> upSprite = make<Sprite>(), Ref<Sprite> downSprite = nullptr);

    /// Played by every sprite button that has no `pushSound` of its own.
    static PushSound& defaultPushSound();

    Sprite* upSprite() const { return _upSprite; }
    /// Only replaces the reference; `replaceUpState` also exchanges the children.
    void setUpSprite(Sprite* sprite) { _upSprite = sprite; }
    void replaceUpState(Sprite* sprite);

    /// The present size, unless one was set.
    double buttonWidth() const override { return _buttonWidth != 0 ? _buttonWidth : width(); }
    double buttonHeight() const override { return _buttonHeight != 0 ? _buttonHeight : height(); }
    void setButtonWidth(double width) { _buttonWidth = width; }
    void setButtonHeight(double height) { _buttonHeight = height; }

    bool isEnable() const { return _isEnable; }
    /// A disabled button is darkened and untouchable, unless `sigRefused` has a listener to say why.
    void setIsEnable(bool enable);
    bool isDown() const { return _isDown; }
    /// Ends a press without a push.
    virtual void reset();

    /// While held, the face takes this colour; afterwards white.
    void addDownBehaviorChangeColor(std::uint32_t color);
    /// While held, the face's colours are multiplied by the factor.
    void addDownBehaviorChangeColor2(double factor);
    /// While held, the face shrinks about its centre. A later call replaces the numbers.
    void addDownBehaviorSmall(double time = 0.05, double scale = 0.85);

    /// From now on the face scales about its centre.
    void centerPivot();

    /// The object must have its parent and its place already. The result is valid until the next call.
    IllegitimateChild& addIllegitimateChild(DisplayObject* object);

    void setScaleX(double scale) override;
    void setScaleY(double scale) override;
    void setVisible(bool visible) override;
    void dispose() override;

    /// A free slot for the button's user.
    std::any data;
    /// How far a touch may stray outside the button before the press is cancelled.
    double MAX_DRAG_DIST = 10;
    double disableColorMultiplyValue = 0.6;
    bool noSound = false;
    PushSound pushSound;
    std::vector<IllegitimateChild> illegitimateChildren;

    /// A press has begun; with the face.
    Signal<Sprite*> sigDown;
    /// A press has ended or was cancelled; with the face.
    Signal<Sprite*> sigUp;
    /// A tap has been completed: the look is restored and the sound has started.
    Signal<SpriteButton*> sigPush;
    /// A tap has been completed on the button while it is disabled. It plays no sound and does not press the face.
    Signal<SpriteButton*> sigRefused;

    DisplayObject* hitTest(Point local) override;

protected:
    virtual void onTouch(const TouchEvent& event);
    /// Shows the down sprite, if there is one, in place of the face while the button is held.
    virtual void refreshView();

private:
    void tint(const Tint& change);
    void shrink();
    void unshrink();
    void tweenScale(double scale);

    Ref<Sprite> _upSprite;
    Ref<Sprite> _downSprite;
    Ref<OTween> _smallTween;
    double _smallTime = 0;
    double _smallScale = 1;
    double _buttonWidth = 0;
    double _buttonHeight = 0;
    bool _isDown = false;
    bool _isEnable = true;
    bool _isRefusedDown = false;
    bool _isPivotCentred = false;
};

}  // namespace kestrun
