#include "platform/display/Stage.h"

#include "platform/core/Runtime.h"
#include "platform/display/render/Renderer.h"

namespace platform {

Stage& Stage::current() {
    return single<Stage>();
}

Stage::Stage() {
    _isConnected = true;
    Runtime::current().sigEnterFrame.add(this, &Stage::advanceTime);
}

void Stage::setScreenSize(int width, int height) {
    if (width == _screenWidth && height == _screenHeight) return;
    _screenWidth = width;
    _screenHeight = height;
    sigResize.dispatch();
}

Rectangle Stage::viewport() const {
    if (_viewport) return *_viewport;
    const double scale = std::min(_screenWidth / stageWidth(), _screenHeight / stageHeight());
    const Rectangle fitted = _stageArea.scaled(scale);
    return fitted.translated({(_screenWidth - fitted.width) / 2, (_screenHeight - fitted.height) / 2}).rounded();
}

void Stage::injectWheel(Point global, double notches) {
    for (DisplayObject* object = hitTest(global); object; object = object->parent())
        if (auto* target = dynamic_cast<WheelTarget*>(object); target && target->turnWheel(notches)) return;
}

void Stage::injectKey(int keyCode, bool isDown) {
    for (DisplayObject* object : collect([](const DisplayObject& each) { return each._signalSet != nullptr; })) {
        if (object->_isConnected) (isDown ? object->signals().keyDown : object->signals().keyUp).dispatch(keyCode);
    }
}

void Stage::advanceTime(double seconds) {
    const auto followsTime = [](const DisplayObject& object) {
        return object._passesTime || (object._signalSet && object._signalSet->enterFrame.numListeners() > 0);
    };
    for (DisplayObject* object : collect(followsTime)) {
        Runtime::current().guarded([object, seconds] {
            if (object->_isConnected && object->_passesTime) object->passTime(seconds);
            if (object->_isConnected && object->_signalSet) object->_signalSet->enterFrame.dispatch(seconds);
        });
    }
}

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
