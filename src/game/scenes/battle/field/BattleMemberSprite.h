#pragma once

#include "game/model/event/Direction.h"
#include "game/scenes/battle/field/BattlerSprite.h"
#include "game/scenes/battle/field/Shadows.h"

namespace game {

/// A creature's figure, enlarged, that turns, walks and speaks. It starts seen from behind.
class BattleMemberSprite : public BattlerSprite {
public:
    /// The battlefield's y of a standing member, and of one who has sunk behind the status panel.
    static constexpr double ALIVE_Y = 372;
    static constexpr double DEAD_Y = ALIVE_Y + 128;

    explicit BattleMemberSprite(MemberPtr shown = nullptr, double figureScale = 10, double stepInterval = 0.1);

    void setMember(MemberPtr shown);
    BattlerPtr battler() const override;
    /// Moves the pivot to the feet, leaving the figure where it is.
    void adjustPivot();
    void toMostBehind() { parent()->setChildIndex(this, 0); }

    /// In degrees: 0 shows the back, 90 faces right and 180 the viewer.
    double currentAngle() const { return _currentAngle; }
    void setCurrentAngle(double degrees);
    int currentDirection() const { return _currentDirection; }
    void lookBack() { setCurrentAngle(360); }
    void lookFront() { setCurrentAngle(180); }
    void lookLeft() { setCurrentAngle(270); }
    void lookRight() { setCurrentAngle(90); }
    void lookAtPoint(double pointX);
    /// With a hop out of the party's row, and back into it.
    Future<> turnAroundFront();
    Future<> turnAroundBack();
    Future<> simpleTurnAroundFront() { return _currentAngle == 180 ? Futures::success() : turnHalfFrom(0); }
    Future<> simpleTurnAroundBack() { return _currentAngle == 360 ? Futures::success() : turnHalfFrom(180); }

    /// Only the legs: the caller moves the sprite.
    void startStep();
    void stopStep();
    void shake(double seconds);
    /// From behind the status panel to its place.
    void rise();
    void colorBlink(double seconds, std::uint32_t color) override;
    Future<> speak(std::string text, double seconds) override { return speak(std::move(text), seconds, this); }
    Future<> speak(std::string text, double seconds, Ref<DisplayObjectContainer> layer);

    MemberPtr member;
    Ref<Image> mainImage;
    Ref<MemberShadow> shadow;
    /// The frame of the walk; a change shows when the figure is next drawn anew.
    int stepOffset = 0;

private:
    Image* picture() const override { return mainImage; }
    void endBlink() override;
    Future<> turnHalfFrom(double degrees);
    double stepSeconds() const;
    void redraw();
    void shadeCorner() { mainImage->setVertexColor(3, 0x333333); }

    double _figureScale;
    double _stepInterval;
    double _currentAngle = 0;
    int _currentDirection = Direction::UP;
    bool _isStepping = false;
};

}  // namespace game
