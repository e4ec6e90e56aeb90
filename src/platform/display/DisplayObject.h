#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/core/Object.h"
#include "platform/display/SignalSets.h"
#include "platform/display/geometry/Matrix.h"
#include "platform/display/render/Facet.h"
#include "platform/display/texture/Filter.h"

namespace platform {

class DisplayObjectContainer;
class Stage;
class Painter;
struct DisplayEffects;
struct PaintState;

/// A node of the display tree. Lengths are logical units and angles are radians, clockwise.
class DisplayObject : public Object {
public:
    DisplayObject();
    ~DisplayObject() override;

    /// Where the pivot lies in the parent.
    virtual double x() const { return _placement.position.x; }
    virtual double y() const { return _placement.position.y; }
    virtual void setX(double x) { _placement.position.x = x; }
    virtual void setY(double y) { _placement.position.y = y; }
    Point position() const { return {x(), y()}; }
    void setPosition(double x, double y);
    void setPosition(Point position) { setPosition(position.x, position.y); }

    double scaleX() const { return _placement.scale.x; }
    double scaleY() const { return _placement.scale.y; }
    double scale() const { return scaleX(); }
    virtual void setScaleX(double scale) { _placement.scale.x = scale; }
    virtual void setScaleY(double scale) { _placement.scale.y = scale; }
    void setScale(double scale);

    /// The point of the object's own coordinates about which it is placed, scaled and turned.
    double pivotX() const { return _placement.pivot.x; }
    double pivotY() const { return _placement.pivot.y; }
    virtual void setPivotX(double x) { _placement.pivot.x = x; }
    virtual void setPivotY(double y) { _placement.pivot.y = y; }
    void setPivot(double x, double y);
    /// Puts the pivot at shares of the object's own bounds, by default in the middle.
    void alignPivot(double shareX = 0.5, double shareY = 0.5);

    double rotation() const { return _placement.rotation; }
    double skewX() const { return _placement.skew.x; }
    double skewY() const { return _placement.skew.y; }
    virtual void setRotation(double radians);
    virtual void setSkewX(double radians);
    virtual void setSkewY(double radians);

    /// The size of the bounds in the parent. Setting it sets the scale.
    virtual double width() const { return bounds().width; }
    virtual double height() const { return bounds().height; }
    virtual void setWidth(double width);
    virtual void setHeight(double height);
    void setSize(double width, double height);

    /// Kept within 0 and 1. An object of alpha 0 is still hit by touches.
    double alpha() const { return _opacity; }
    virtual void setAlpha(double alpha);
    bool visible() const { return _isShown; }
    virtual void setVisible(bool visible) { _isShown = visible; }
    bool touchable() const { return _takesTouches; }
    virtual void setTouchable(bool touchable) { _takesTouches = touchable; }
    BlendMode blendMode() const { return _blending; }
    virtual void setBlendMode(BlendMode mode) { _blending = mode; }
    const std::string& name() const { return _nodeName; }
    void setName(std::string name) { _nodeName = std::move(name); }

    /// Nothing outside this rectangle of the object's own coordinates is drawn, hit or counted in its bounds.
    std::optional<Rectangle> clipRect() const;
    void setClipRect(std::optional<Rectangle> rectangle);
    /// The object shows only where its mask has pixels, whatever the mask's alpha. A mask without a parent lies in the
    /// object's own coordinates; one with a parent stays where it is and is no longer drawn itself.
    DisplayObject* mask() const;
    void setMask(DisplayObject* mask);
    /// The bounds of the mask, if there is one, mapped from this object's coordinates.
    std::optional<Rectangle> maskBounds(const Matrix& matrix) const;
    const Filters& filters() const;
    void setFilters(Filters filters);
    void setFilter(const Filter& filter) { setFilters({filter}); }

    DisplayObjectContainer* parent() const { return _parentNode; }
    /// Null while the object is not connected to it.
    Stage* stage() const;
    bool isOnStage() const { return _isConnected; }
    /// Whether this is the given object or lies anywhere inside it.
    bool isWithin(const DisplayObject* ancestor) const;
    void removeFromParent(bool dispose = false);
    /// Lets go of what the object holds, as does every object inside it. It keeps its parent and its listeners.
    virtual void dispose();

    /// From the object's coordinates to its parent's.
    Matrix transformationMatrix() const;
    /// From the object's coordinates to another object's; null stands for the top of the tree.
    Matrix getTransformationMatrix(const DisplayObject* targetSpace) const;
    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;

    /// In the parent's coordinates. Bounds include invisible children.
    Rectangle bounds() const { return boundsUnder(transformationMatrix()); }
    /// In another object's coordinates; null stands for the top of the tree.
    Rectangle getBounds(const DisplayObject* targetSpace) const;
    Rectangle globalBounds() const { return getBounds(nullptr); }
    Rectangle boundsUnder(const Matrix& matrix) const;

    /// The topmost visible, touchable object at a point of this object's coordinates, or null.
    virtual DisplayObject* hitTest(Point local);

    /// Made on first use.
    DisplayObjectSignalSet& signals();
    bool hearsTouches() const { return _signalSet && _signalSet->touch.numListeners() > 0; }

protected:
    /// The bounds of what the object shows, mapped from its own coordinates.
    virtual Rectangle contentBounds(const Matrix& matrix) const = 0;
    virtual void paintContent(Painter& painter, const PaintState& state) = 0;
    /// False for a hidden or untouchable object and for a point that is clipped or masked away.
    bool admitsTouchAt(Point local) const;

    /// While this is on and the object is on the stage, `passTime` is called every frame.
    void setPassesTime(bool passesTime) { _passesTime = passesTime; }
    virtual void passTime(double /*seconds*/) {}

    /// Gives the object a larger kind of signal set; to be called before anybody listens.
    void installSignals(std::unique_ptr<DisplayObjectSignalSet> signals) { _signalSet = std::move(signals); }

private:
    friend class DisplayObjectContainer;
    friend class Stage;
    friend class Painter;
    friend class TouchRouter;

    struct Placement {
        Point position;
        Point pivot;
        Point scale{1, 1};
        Point skew;
        double rotation = 0;
        /// The directions of the two axes, which follow from rotation and skew.
        Point axisX{1, 0};
        Point axisY{0, 1};
    };

    virtual DisplayObjectContainer* asContainer() { return nullptr; }
    void updateAxes();
    DisplayEffects& ensureEffects();
    /// From the mask's coordinates to this object's.
    Matrix maskMatrix() const;

    Placement _placement;
    double _opacity = 1;
    bool _isShown = true;
    bool _takesTouches = true;
    bool _isConnected = false;
    bool _isLeavingParent = false;
    bool _servesAsMask = false;
    bool _passesTime = false;
    BlendMode _blending = BlendMode::AUTO;
    DisplayObjectContainer* _parentNode = nullptr;
    std::unique_ptr<DisplayEffects> _displayEffects;
    std::unique_ptr<DisplayObjectSignalSet> _signalSet;
    std::string _nodeName;
};

inline Matrix DisplayObject::transformationMatrix() const {
    const Point across = _placement.axisX * _placement.scale.x;
    const Point down = _placement.axisY * _placement.scale.y;
    const Point origin = _placement.position - across * _placement.pivot.x - down * _placement.pivot.y;
    return {across.x, across.y, down.x, down.y, origin.x, origin.y};
}

}  // namespace platform
