#pragma once

#include <any>
#include <functional>
#include <string>

#include "kestrun/Prelude.h"
#include "orvel/util/MathUtil.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace kestrun {

/// What every chain does alike, whatever the type of its object.
class InitializerBase {
protected:
    static double viewportWidth();
    static double viewportHeight();
    /// A texture button is centred by its picture, without the tap area around it.
    static Point sizeToCentre(DisplayObject& object);
    static void fitInto(DisplayObject& object, double boxWidth, double boxHeight);
    static void prepare(DisplayObject& object);
};

/// Sets up a display object in one line, and hands it back with its own type:
///     _icon = $t(Atlas_menu::coin0000()).pos(8, 6).addTo(this);
///     $(make<OkButton>()).centerX().y(380).onPush(this, &ShopScene::onOk).addTo(this);
/// A setter that the object's type does not have is refused when compiling.
template <class T>
class DisplayObjectInitializer : InitializerBase {
public:
    using Self = const DisplayObjectInitializer&;

    explicit DisplayObjectInitializer(Ref<T> object) : _object(std::move(object)) { prepare(*_object); }

    Self x(double x) const { return set(&T::setX, x); }
    Self y(double y) const { return set(&T::setY, y); }
    Self pos(double x, double y) const { return this->x(x).y(y); }
    Self point(Point point) const { return pos(point.x, point.y); }
    Self width(double width) const { return set(&T::setWidth, width); }
    Self height(double height) const { return set(&T::setHeight, height); }
    Self size(double width, double height) const { return this->width(width).height(height); }
    Self rect(double x, double y, double width, double height) const { return pos(x, y).size(width, height); }
    Self rect(const Rectangle& area) const { return rect(area.x, area.y, area.width, area.height); }
    /// The largest size of the object's aspect within a box of whole units.
    Self fit(double boxWidth, double boxHeight) const { return set(&fitInto, boxWidth, boxHeight); }

    Self scaleX(double factor) const { return set(&T::setScaleX, factor); }
    Self scaleY(double factor) const { return set(&T::setScaleY, factor); }
    Self scale(double factor) const { return scaleX(factor).scaleY(factor); }
    Self rotation(double degrees) const { return set(&T::setRotation, MathUtil::degreeToRadian(degrees)); }

    /// The named pivots are measured on the object as it is now, scale included.
    Self pivot(double x, double y) const { return set(&T::setPivot, x, y); }
    Self pivotCenter() const { return pivot(_object->width() / 2, _object->height() / 2); }
    Self pivotHorizonCenter() const { return set(&T::setPivotX, _object->width() / 2); }
    Self pivotVerticalCenter() const { return set(&T::setPivotY, _object->height() / 2); }
    Self pivotVerticalBottom() const { return set(&T::setPivotY, _object->height()); }

    /// Centres within a length, by default the viewport's. The pivot is not taken into account.
    Self centerX(double length = viewportWidth(), double offset = 0) const {
        return x((length - sizeToCentre(*_object).x) / 2 + offset);
    }
    Self centerY(double length = viewportHeight(), double offset = 0) const {
        return y((length - sizeToCentre(*_object).y) / 2 + offset);
    }
    /// Centres within a box.
    Self adjustPos(double x, double y, double width, double height) const {
        return pos(x + (width - _object->width()) / 2, y + (height - _object->height()) / 2);
    }
    /// Centres within a box that is given in texture pixels.
    Self adjustRPos(double x, double y, double width, double height) const {
        return adjustPos(x / 2, y / 2, width / 2, height / 2);
    }

    Self visible(bool visible) const { return set(&T::setVisible, visible); }
    Self alpha(double alpha) const { return set(&T::setAlpha, alpha); }
    Self name(std::string name) const { return set(&T::setName, std::move(name)); }
    Self untouchable() const { return set(&T::setTouchable, false); }
    Self blendMode(BlendMode mode) const { return set(&T::setBlendMode, mode); }

    // For the kinds of object that have the property.
    Self color(std::uint32_t color) const { return set(&T::setColor, color); }
    Self smoothing(TextureSmoothing smoothing) const { return set(&T::setSmoothing, smoothing); }
    Self align(auto align) const { return set(&T::setAlign, align); }
    Self currentFrame(int frame) const {
        _object->isPlaying() ? _object->gotoAndPlay(frame) : _object->gotoAndStop(frame);
        return *this;
    }
    Self data(std::any data) const {
        _object->data = std::move(data);
        return *this;
    }
    Self param(const std::string& key, std::any value) const { return set(&T::setParam, key, std::move(value)); }

    // A listener is given as to Signal::add: an owner, then its method or a lambda.
    /// Of a sprite button or a touch area.
    Self onPush(auto... listener) const {
        _object->sigPush.add(std::move(listener)...);
        return *this;
    }
    /// Of a texture button.
    Self onRButtonTouch(auto... listener) const {
        _object->sigTouch.add(std::move(listener)...);
        return *this;
    }
    /// Of a button of the control kit.
    Self onTrigged(auto... listener) const {
        _object->signals().triggered.add(std::move(listener)...);
        return *this;
    }

    // The ends of a chain. None is needed for an object that somebody holds already.
    Ref<T> addTo(DisplayObjectContainer* parent) const { return parent->addChild(_object); }
    Ref<T> addToAt(DisplayObjectContainer* parent, int index) const { return parent->addChildAt(_object, index); }
    /// The batch takes a copy of the quad or image as it is now.
    Ref<T> addToBatch(const auto& batch) const {
        batch->addQuad(_object);
        return _object;
    }
    Ref<T> get() const { return _object; }

private:
    Self set(auto setter, auto... values) const {
        std::invoke(setter, *_object, std::move(values)...);
        return *this;
    }

    Ref<T> _object;
};

template <class T>
DisplayObjectInitializer<T> $(Ref<T> object) {
    return DisplayObjectInitializer<T>(std::move(object));
}

template <class T>
DisplayObjectInitializer<T> $(T* object) {
    return $(Ref<T>(object));
}

/// Starts from a new image of the texture.
inline DisplayObjectInitializer<Image> $t(TexturePtr texture) {
    return $(make<Image>(std::move(texture)));
}

}  // namespace kestrun
