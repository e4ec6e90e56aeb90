/*
 * Fits a text field to the scroller's width and lets its height grow with the text, which then
 * scrolls vertically.
 */
#include "platform/controls/ScrollText.h"

#include "platform/controls/Theme.h"

namespace platform {

ScrollText::ScrollText() : _textField(addChild(make<TextField>(0, 0))) {
    _textField->setHAlign(HAlign::LEFT);
    _textField->setColor(Theme::TEXT);
    _textField->setAutoSize(TextFieldAutoSize::VERTICAL);
    setHorizontalScrollPolicy(ScrollPolicy::OFF);
}

void ScrollText::layOut() {
    // The width comes first because wrapping decides the height that `Scroller::layOut` measures.
    _textField->setWidth(area().width);
    Scroller::layOut();
}

}  // namespace platform
