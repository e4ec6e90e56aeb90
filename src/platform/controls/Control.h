#pragma once

#include "platform/display/Sprite.h"

namespace platform {

struct ControlsControlSignalSet : SpriteSignalSet {
    /// These two are sent in this order when the control first reaches the stage.
    Member<> initialize{this};
    Member<> creationComplete{this};
    Member<> resize{this};
};

/// A widget with a size of its own: setting `width` or `height` lays it out again and leaves the scale alone.
class Control : public Sprite {
public:
    void setWidth(double width) override { resize({width, _controlArea.height}); }
    void setHeight(double height) override { resize({_controlArea.width, height}); }

    ControlsControlSignalSet& signals() { return signalsAs<ControlsControlSignalSet>(); }

protected:
    Control(std::unique_ptr<ControlsControlSignalSet> signalSet, double width, double height);

    void setUp() override { layOut(); }
    virtual void layOut() = 0;
    /// In the control's own coordinates.
    const Rectangle& area() const { return _controlArea; }
    Rectangle contentBounds(const Matrix& matrix) const override { return matrix.boundsOf(_controlArea); }

    static void place(DisplayObject* part, const Rectangle& area);

    template <class Set>
    Set& signalsAs() {
        return static_cast<Set&>(Sprite::signals());
    }

private:
    void resize(Point size);

    Rectangle _controlArea;
};

}  // namespace platform
