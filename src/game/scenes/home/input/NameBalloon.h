#pragma once

#include <string>

#include "game/display/Kit.h"
#include "orvel/core/ActorSprite.h"

namespace game {

/// A speech bubble round a name.
class NameBalloonButton : public SpriteButton {
public:
    static constexpr double MARGIN_X = 9;
    static constexpr double MARGIN_Y = 5;

    explicit NameBalloonButton(Image* nameImage);

    const Ref<Image> textImage;
};

/// A suggested name that drifts across the screen, and pops when it is tapped.
class NameBalloonActorSprite : public ActorSprite {
public:
    /// Of a name that did not come from the pool.
    static constexpr int NO_INDEX = -1;

    NameBalloonActorSprite(std::string text, int index, double unitsPerSecond);

    double balloonWidth() const { return _button->textImage->width() + 2 * NameBalloonButton::MARGIN_X; }

    const std::string suggestion;
    const int nameIndex;
    /// Negative to the left.
    const double speed;
    Signal<NameBalloonActorSprite*, const std::string&> sigPush;
    /// It has taken itself off the display.
    Signal<NameBalloonActorSprite*> sigScreenOut;

private:
    void drift(double dt);
    Future<> pop();
    void leave();

    Ref<NameBalloonButton> _button;
};

}  // namespace game
