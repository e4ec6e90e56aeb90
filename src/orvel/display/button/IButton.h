#pragma once

#include "orvel/Prelude.h"
#include "platform/display/DisplayObject.h"

namespace orvel {

/// The size of a button as the player sees it, without whatever enlarges its tap area.
class IButton {
public:
    virtual double buttonWidth() const = 0;
    virtual double buttonHeight() const = 0;

protected:
    ~IButton() = default;
};

/// Whether the finger is more than `tolerance` units outside the object on some side, which cancels a press.
inline bool hasStrayed(const Touch& touch, const DisplayObject& object, double tolerance) {
    const Rectangle reach = object.globalBounds().inflated(tolerance, tolerance);
    return touch.globalX < reach.left() || touch.globalX > reach.right() || touch.globalY < reach.top() ||
           touch.globalY > reach.bottom();
}

}  // namespace orvel
