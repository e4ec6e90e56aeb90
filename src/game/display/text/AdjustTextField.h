#pragma once

#include "game/model/Prelude.h"
#include "platform/text/TextField.h"

namespace game {

/// A text field that is drawn at an offset from the position that it is given. Until then that position reads as NaN.
class AdjustTextField : public TextField {
public:
    using TextField::TextField;

    double x() const override { return _rawX; }
    double y() const override { return _rawY; }
    void setX(double x) override {
        if (std::exchange(_rawX, x) != x) TextField::setX(x + offsetX);
    }
    void setY(double y) override {
        if (std::exchange(_rawY, y) != y) TextField::setY(y + offsetY);
    }

    /// They take effect when the position next changes.
    double offsetX = 0;
    double offsetY = 0;

private:
    double _rawX = NOT_A_NUMBER;
    double _rawY = NOT_A_NUMBER;
};

}  // namespace game
