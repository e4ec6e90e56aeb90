/*
 * Roots the display tree, maps logical units to the screen and passes frames, keys and wheel turns
 * to the objects in it. Frames and keys first gather their receivers with `collect` and then call
 * them, so an object added meanwhile waits for the next round. Wheel turns start at the object
 * that was hit and climb through its parents. Drawing goes through a renderer that is fetched on
 * demand.
 */
#include "platform/display/Stage.h"

#include "platform/core/Runtime.h"
#include "platform/display/render/Renderer.h"

namespace platform {

namespace {

/// The largest rectangle of whole pixels that has the shape of `content` and lies in the middle of the room.
Rectangle centredFit(const Rectangle& content, int roomWidth, int roomHeight) {
    // The smaller ratio wins, so nothing is cut off. An area of 320 by 480 in a room of 640 by
    // 1136 is doubled to 640 by 960 and moved down by 88.
    const Rectangle fitted = content.scaled(std::min(roomWidth / content.width, roomHeight / content.height));
    return fitted.translated({(roomWidth - fitted.width) / 2, (roomHeight - fitted.height) / 2}).rounded();
}

}  // namespace

Stage& Stage::current() {
    return single<Stage>();
}

Stage::Stage() {
    // The stage has no parent to connect it. `connectTree` relies on this flag to let any object
    // below count as on the stage.
    _isConnected = true;
    Runtime::current().sigEnterFrame.add(this, &Stage::advanceTime);
}

void Stage::setScreenSize(int width, int height) {
    // An unchanged size sends no signal; otherwise both fields are stored first, so listeners read
    // the new size.
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    sigResize.dispatch();
}

Rectangle Stage::viewport() const {
    return _viewport.value_or(centredFit(_stageArea, _screenWidth, _screenHeight));
}

Matrix Stage::surfaceMatrix(int surfaceWidth, int surfaceHeight) const {
    const Rectangle screen{0, 0, static_cast<double>(_screenWidth), static_cast<double>(_screenHeight)};
    // Goes from logical units to the screen and from there to the surface. A screen of 640 by 960
    // on a surface of 640 by 480 is halved and starts at x = 160.
    return screenMatrix().then(Matrix::mapping(screen, centredFit(screen, surfaceWidth, surfaceHeight)));
}

void Stage::injectWheel(Point global, double notches) {
    // A target that returns true ends the climb; with no hit, the loop does not start.
    for (DisplayObject* object = hitTest(global); object; object = object->parent())
        if (auto* target = dynamic_cast<WheelTarget*>(object); target && target->turnWheel(notches)) return;
}

void Stage::injectKey(int keyCode, bool isDown) {
    for (DisplayObject* object : collect([](const DisplayObject& each) { return each._signalSet != nullptr; })) {
        if (object->_isConnected) (isDown ? object->signals().keyDown : object->signals().keyUp).dispatch(keyCode);
    }
}

void Stage::advanceTime(double seconds) {
    // Read only at the start, so a listener that stops the stage still lets the current frame
    // finish.
    if (_isStopped) return;
    const auto followsTime = [](const DisplayObject& object) {
        return object._passesTime || (object._signalSet && object._signalSet->enterFrame.numListeners() > 0);
    };
    for (DisplayObject* object : collect(followsTime)) {
        Runtime::current().guarded([object, seconds] {
            if (object->_isConnected && object->_passesTime) object->passTime(seconds);
            // The connection is checked again because `passTime` may have taken the object off the
            // stage.
            if (object->_isConnected && object->_signalSet) object->_signalSet->enterFrame.dispatch(seconds);
        });
    }
}

// The test is a plain function pointer, so a lambda with captures does not fit.
std::vector<DisplayObject*> Stage::collect(bool (*isWanted)(const DisplayObject&)) {
    std::vector<DisplayObject*> found;
    const auto visit = [&](const auto& self, DisplayObject& object) -> void {
        if (isWanted(object)) found.push_back(&object);
        if (const DisplayObjectContainer* container = object.asContainer())
            for (DisplayObject* child : container->children()) self(self, *child);
    };
    visit(visit, *this);
    return found;
}

DisplayObject* Stage::hitTest(Point local) {
    // Parts of children that reach beyond the logical area cannot be hit.
    if (!admitsTouchAt(local) || !_stageArea.contains(local)) return nullptr;
    DisplayObject* hit = DisplayObjectContainer::hitTest(local);
    return hit ? hit : this;
}

Renderer& Stage::renderer() const {
    if (!_rendererSource) throw IllegalOperationError("Nothing can be drawn without a graphics context");
    return _rendererSource();
}

Bitmap Stage::drawToBitmap() {
    return renderer().capture(*this);
}

}  // namespace platform
