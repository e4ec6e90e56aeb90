/*
 * Shows an editable native text field in place of a display object while its scene is active.
 * Being added to the stage leads to followScene, whose scene signals create and remove the field.
 * The setters store their value and also pass it to a live field, so a field created later starts
 * with the same text and style.
 */
#include "kestrun/native/AbstractXStageText.h"

#include "kestrun/native/NativeStageUtil.h"
#include "kestrun/native/XStageTextManager.h"
#include "orvel/core/scene/Scene.h"
#include "orvel/display/helper/DisplayObjectContainerUtil.h"
#include "orvel/util/StringUtil.h"

namespace kestrun {

AbstractXStageText::AbstractXStageText(std::string text, int fontSize, int width, int height, bool editable)
    : _text(std::move(text)),
      _style{.editable = editable, .fontSize = fontSize, .multiline = true},
      _box(Rectangle::fromEdges(0, 0, width, height)) {
    sigAddedToStage().add(this, &AbstractXStageText::followScene);
}

void AbstractXStageText::followScene() {
    Scene* scene = DisplayObjectContainerUtil::getParentScene(this);
    if (!scene) return;
    // Each handler serves one signal, and being added to the stage again registers them anew.
    scene->sigActive.addOnce(this, &AbstractXStageText::createStageText);
    scene->sigInactive.addOnce(this, &AbstractXStageText::removeStageText);
}

void AbstractXStageText::createStageText() {
    // Keeps a second field from being made over a live one, and skips an object that left the
    // stage before its scene became active.
    if (_field || !isOnStage()) return;
    // The box is local and reduced by the padding, then moved to the object's global position.
    // This is worked out at creation, so after a move refreshStageText is needed to place the
    // field anew.
    const Rectangle area = _box.inflated(-paddingWidth(), -paddingHeight()).translated(localToGlobal({0, 0}));
    _field = StageTextHelper::creaate(_text, area, _style);
    // Relaying the signals lets listeners stay on this object while the field behind it is
    // replaced.
    _field->sigChange.add(this, [this] { sigChangeText.dispatch(); });
    _field->sigShownChange.add(this, [this] { sigChangeShown.dispatch(); });
    _field->sigRefuse.add(this, [this] { sigRefuseText.dispatch(); });
    _field->sigSoftKeyboardActivating.add(this, [this] { sigKeybordActivating.dispatch(); });
    _field->sigSoftKeyboardActivate.add(this, [this] { sigKeybordActive.dispatch(); });
    _field->sigSoftKeyboardDeactivate.add(this, [this] { sigKeybordDeactive.dispatch(); });
    XStageTextManager::add(_field);
}

void AbstractXStageText::refreshStageText() {
    removeStageText();
    createStageText();
}

void AbstractXStageText::removeStageText() {
    // Emptying the member first makes a repeated call return early, while the local reference
    // keeps the field alive until it is disposed.
    const Ref<StageText> field = std::exchange(_field, nullptr);
    if (!field) return;
    XStageTextManager::remove(field);
    field->sigSoftKeyboardDeactivate.remove(this);  // Its going is no answer from the player.
    field->dispose();
}

void AbstractXStageText::disposeStageText() {
    removeStageText();
    if (Scene* scene = DisplayObjectContainerUtil::getParentScene(this)) {
        scene->sigActive.remove(this);
        scene->sigInactive.remove(this);
    }
}

void AbstractXStageText::dispose() {
    // Must run before the base class disposes, while the parent scene can still be found to drop
    // its handlers.
    disposeStageText();
    SdSprite::dispose();
}

void AbstractXStageText::setText(std::string text) {
    _text = std::move(text);
    if (_field) _field->setText(_text);
}

double AbstractXStageText::textAsNumber() const {
    const std::string digits = StringUtil::trim(text());
    char* end = nullptr;
    const double number = std::strtod(digits.c_str(), &end);
    // The whole trimmed text must be used up: " 12.5 " gives 12.5, but "12a" stops at the letter
    // and throws, as does "1e999", which is infinite. Blank text gives 0.
    if (*end != '\0' || !std::isfinite(number)) throw Error(text() + "は数値に変換できません");
    return number;
}

void AbstractXStageText::setFontSize(int size) {
    _style.fontSize = size;
    // The style keeps the size unconverted; the live field needs it in native units.
    if (_field) _field->setFontSize(NativeStageUtil::gpuToNativeSize(size));
}

void AbstractXStageText::setColor(std::uint32_t color) {
    _style.color = color;
    if (_field) _field->setColor(color);
}

void AbstractXStageText::setBold(bool bold) {
    _style.bold = bold;
    if (_field) _field->setBold(bold);
}

void AbstractXStageText::setAlign(HAlign align) {
    _style.align = align;
    if (_field) _field->setTextAlign(align);
}

void AbstractXStageText::setVisible(bool visible) {
    _style.visible = visible;
    if (_field) _field->setVisible(visible);
}

}  // namespace kestrun
