#pragma once

#include <optional>

#include "platform/display/geometry/Point.h"

namespace platform {

class DisplayObject;

enum class TouchPhase { BEGAN, MOVED, ENDED };

/// The one finger on the screen. Global positions are logical units of the stage.
struct Touch {
    TouchPhase phase = TouchPhase::BEGAN;
    double globalX = 0;
    double globalY = 0;
    Point previousGlobal;
    Point startGlobal;
    /// What the finger came down on, which keeps the touch until it ends; once that has left the stage, its nearest
    /// ancestor that has not.
    DisplayObject* target = nullptr;

    Point global() const { return {globalX, globalY}; }
    /// Whether the finger is still about where it came down, so that a release is a tap and not the end of a drag.
    bool isNearStart() const { return (global() - startGlobal).length() < 10; }
    bool isTap() const { return phase == TouchPhase::ENDED && isNearStart(); }
    /// The position in an object's own coordinates.
    Point getLocation(const DisplayObject& space) const;
    /// The way since the previous event, in an object's own coordinates.
    Point getMovement(const DisplayObject& space) const;
};

/// Goes to the touched object and then to each of its ancestors.
class TouchEvent {
public:
    explicit TouchEvent(const Touch& touch) : touch(touch) {}

    /// The touch if it is on the object or inside it (and in the given phase), else null.
    const Touch* getTouch(const DisplayObject* object, std::optional<TouchPhase> phase = {}) const;

    /// Keeps the event from the ancestors.
    void stopPropagation() const { _isStopped = true; }
    bool isStopped() const { return _isStopped; }

    const Touch touch;

private:
    mutable bool _isStopped = false;
};

}  // namespace platform
