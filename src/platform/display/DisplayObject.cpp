/*
 * Places a node in the display tree and works out its bounds, clipping, masking and touches.
 * Setters store the placement, and those for rotation and skew also refresh the axis directions
 * from which transformationMatrix() is built. Bounds and coordinate conversions walk up the
 * parents on each call, so a moved ancestor needs no notice to its descendants. Clip rectangle,
 * mask and filters live in an effects object made when one is first set; without it their getters
 * give empty values.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"
#include "platform/display/render/DisplayEffects.h"

namespace platform {

DisplayObject::DisplayObject() = default;

DisplayObject::~DisplayObject() = default;

void DisplayObject::setPosition(double x, double y) {
    setX(x);
    setY(y);
}

void DisplayObject::setScale(double scale) {
    setScaleX(scale);
    setScaleY(scale);
}

void DisplayObject::setPivot(double x, double y) {
    setPivotX(x);
    setPivotY(y);
}

void DisplayObject::alignPivot(double shareX, double shareY) {
    // Measured in the object's own coordinates, where position, scale and the present pivot play
    // no part, so aligning again gives the same pivot.
    const Rectangle own = getBounds(this);
    setPivot(own.x + own.width * shareX, own.y + own.height * shareY);
}

void DisplayObject::setRotation(double radians) {
    _placement.rotation = radians;
    updateAxes();
}

void DisplayObject::setSkewX(double radians) {
    _placement.skew.x = radians;
    updateAxes();
}

void DisplayObject::setSkewY(double radians) {
    _placement.skew.y = radians;
    updateAxes();
}

void DisplayObject::updateAxes() {
    const auto direction = [](double angle) { return Point{std::cos(angle), std::sin(angle)}; };
    const Point skew = _placement.skew;
    _placement.axisX = direction(_placement.rotation + skew.y);
    // With equal skews the axes stay at right angles, so the cosine and sine worked out above
    // serve for both.
    const Point across = skew.x == skew.y ? _placement.axisX : direction(_placement.rotation + skew.x);
    // A quarter turn: (1, 0) becomes (0, 1).
    _placement.axisY = {-across.y, across.x};
}

void DisplayObject::setWidth(double width) {
    // The scale returns to 1 so that bounds() measures the unscaled width: 50 measured and 100
    // wanted give a scale of 2. Writing the field directly means that an override of setScaleX()
    // is called just once, with the final value. A width of zero keeps scale 1, as there is
    // nothing to divide by.
    _placement.scale.x = 1;
    const double unscaled = bounds().width;
    setScaleX(unscaled == 0 ? 1 : width / unscaled);
}

void DisplayObject::setHeight(double height) {
    _placement.scale.y = 1;
    const double unscaled = bounds().height;
    setScaleY(unscaled == 0 ? 1 : height / unscaled);
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

void DisplayObject::setAlpha(double alpha) {
    _opacity = std::clamp(alpha, 0.0, 1.0);
}

DisplayEffects& DisplayObject::ensureEffects() {
    if (!_displayEffects) _displayEffects = std::make_unique<DisplayEffects>();
    return *_displayEffects;
}

std::optional<Rectangle> DisplayObject::clipRect() const {
    return _displayEffects ? _displayEffects->clipRect : std::nullopt;
}

void DisplayObject::setClipRect(std::optional<Rectangle> rectangle) {
    ensureEffects().clipRect = rectangle;
}

DisplayObject* DisplayObject::mask() const {
    return _displayEffects ? _displayEffects->mask.get() : nullptr;
}

void DisplayObject::setMask(DisplayObject* mask) {
    // This also lets dispose() clear a mask that was never set without making an effects object.
    if (mask == this->mask()) return;
    if (DisplayObject* former = this->mask()) former->_servesAsMask = false;
    if (mask) mask->_servesAsMask = true;
    ensureEffects().mask = mask;
}

Matrix DisplayObject::maskMatrix() const {
    return mask()->parent() ? mask()->getTransformationMatrix(this) : mask()->transformationMatrix();
}

std::optional<Rectangle> DisplayObject::maskBounds(const Matrix& matrix) const {
    if (!mask()) return {};
    // then() applies the left matrix first: from the mask to this object, then on to the caller's
    // space.
    return mask()->boundsUnder(maskMatrix().then(matrix));
}

const Filters& DisplayObject::filters() const {
    // One shared empty value, so that a reference can be returned when there are no effects.
    static const Filters NONE;
    return _displayEffects ? _displayEffects->filters : NONE;
}

void DisplayObject::setFilters(Filters filters) {
    // The comparison keeps clearing filters that are already empty from making an effects object.
    if (filters != this->filters()) ensureEffects().filters = std::move(filters);
}

Stage* DisplayObject::stage() const {
    if (!_isConnected) return nullptr;
    DisplayObject* top = const_cast<DisplayObject*>(this);
    while (top->_parentNode) top = top->_parentNode;
    return as<Stage>(top);
}

bool DisplayObject::isWithin(const DisplayObject* ancestor) const {
    for (const DisplayObject* object = this; object; object = object->_parentNode)
        if (object == ancestor) return true;
    return false;
}

void DisplayObject::removeFromParent(bool dispose) {
    if (_parentNode) _parentNode->removeChild(this);
    if (dispose) this->dispose();
}

void DisplayObject::dispose() {
    setMask(nullptr);
    setFilters({});
}

Matrix DisplayObject::getTransformationMatrix(const DisplayObject* targetSpace) const {
    Matrix matrix;
    const DisplayObject* object = this;
    for (; object && object != targetSpace; object = object->_parentNode)
        matrix = matrix.then(object->transformationMatrix());
    // The walk stops at the target if that is an ancestor, or null after the top. Otherwise the
    // matrix leads to the top of this tree, and the inverse of the target's own path leads down
    // again, which makes sense only if both hang under the same top.
    return object == targetSpace ? matrix : matrix.then(targetSpace->getTransformationMatrix(nullptr).inverted());
}

Point DisplayObject::localToGlobal(Point local) const {
    return getTransformationMatrix(nullptr).apply(local);
}

Point DisplayObject::globalToLocal(Point global) const {
    return getTransformationMatrix(nullptr).inverted().apply(global);
}

Rectangle DisplayObject::getBounds(const DisplayObject* targetSpace) const {
    return boundsUnder(getTransformationMatrix(targetSpace));
}

Rectangle DisplayObject::boundsUnder(const Matrix& matrix) const {
    const Rectangle content = contentBounds(matrix);
    const std::optional<Rectangle> clip = clipRect();
    if (!clip) return content;
    const Rectangle window = matrix.boundsOf(*clip);
    // Content wholly outside the clip still yields a rectangle, of no size, at the corner of the
    // clip's mapped bounds.
    return content.intersects(window) ? content.intersection(window) : Rectangle{window.x, window.y, 0, 0};
}

bool DisplayObject::admitsTouchAt(Point local) const {
    if (!_isShown || !_takesTouches || _servesAsMask) return false;
    if (const auto clip = clipRect(); clip && !clip->contains(local)) return false;
    // The point is carried into the mask's coordinates and compared with the mask's bounds, so a
    // transparent spot within them still admits the touch.
    return !mask() || mask()->boundsUnder({}).contains(maskMatrix().inverted().apply(local));
}

DisplayObject* DisplayObject::hitTest(Point local) {
    return admitsTouchAt(local) && contentBounds({}).contains(local) ? this : nullptr;
}

DisplayObjectSignalSet& DisplayObject::signals() {
    if (!_signalSet) _signalSet = std::make_unique<DisplayObjectSignalSet>();
    return *_signalSet;
}

}  // namespace platform
