#pragma once

#include <functional>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "orvel/async/Futures.h"
#include "orvel/core/ActorSprite.h"

namespace game {

class Fukidashi;
class StateIconContainer;

/// What enemies and members on the battlefield share. Its position is its foot point, and it announces its moves.
/// It has one update a frame, so a blink, a walk or a watch replaces whichever ran before.
class BattlerSprite : public ActorSprite {
public:
    static constexpr double COLOR_BLINK_INTERVAL = 0.06;

    /// Null in an empty supporter slot.
    virtual BattlerPtr battler() const = 0;
    /// Shows a balloon over the head for that long.
    virtual Future<> speak(std::string text, double seconds) = 0;
    virtual void colorBlink(double seconds, std::uint32_t color);
    /// How far the picture is drawn below its usual place.
    virtual double floatingY() const { return 0; }

    std::uint32_t color() const { return picture()->color(); }
    void setColor(std::uint32_t color) { picture()->setColor(color); }
    std::uint32_t defaultColor() const { return _defaultColor; }
    /// The y of the feet in the scene, while the battlefield is not zoomed.
    int globalY() const;

    void setX(double x) override;
    void setY(double y) override;
    void setScaleX(double scale) override;
    void setScaleY(double scale) override;
    void setAlpha(double alpha) override;

    Signal<double> sigChangeX;
    Signal<double> sigChangeY;
    Signal<double> sigChangeScaleX;
    Signal<double> sigChangeScaleY;
    Signal<double> sigChangeAlpha;
    /// Lies in a layer of the scene; null until the scene has made it.
    Ref<StateIconContainer> stateIconContainer;

protected:
    virtual Image* picture() const = 0;
    /// Calls `toggle` at intervals, and `endBlink` when the time is up.
    void startBlink(double seconds, double interval, std::function<void()> toggle);
    virtual void endBlink();
    /// Puts a balloon over the picture into `layer`, and keeps it on the screen with its tail on the speaker.
    Ref<Fukidashi> addBalloon(const std::string& text, DisplayObjectContainer* layer, double shiftX = 0);

    std::uint32_t _defaultColor = 0xFFFFFF;
    bool _announcesChanges = true;

private:
    void announce(Signal<double>& signal, double value) const;
};

using BattlerSprites = std::vector<Ref<BattlerSprite>>;

}  // namespace game
