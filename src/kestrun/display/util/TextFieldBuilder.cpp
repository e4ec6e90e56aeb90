/*
 * Configures one shared text field through chained calls. The factories make the field and set
 * their defaults first, so a later call in the chain replaces them. The setters change the field
 * and not the builder, which is why they are const and can be called on a temporary.
 */
#include "kestrun/display/util/TextFieldBuilder.h"

#include "kestrun/Kestrun.h"

namespace kestrun {

TextFieldBuilder TextFieldBuilder::build(LabelText text, double width, double height) {
    // The chain returns a reference to this local builder, but the return type is a value, so it
    // is copied before the local ends. The copy holds the same field.
    const TextFieldBuilder builder(make<TextField>(toInt32(width), toInt32(height), std::move(text.text), "_等幅"));
    return builder.hAlign(HAlign::LEFT).vAlign(VAlign::TOP);
}

// When the setting names no font, fontName does nothing and the monospace font from build remains.
// The same holds for the large font.
TextFieldBuilder TextFieldBuilder::buildWithStandardFont(LabelText text, double width, double height) {
    const std::string& font = $k()->setting().standardFontName;
    return build(std::move(text), width, height).fontName(font).touchable(false).fontSize(14);
}

TextFieldBuilder TextFieldBuilder::buildWithLargeFont(LabelText text, double width, double height) {
    const std::string& font = $k()->setting().largeFontName;
    return build(std::move(text), width, height).fontName(font).touchable(false).fontSize(24).color(0xFFFF00);
}

// The returned reference is to this builder. When that is a temporary, it ends with the full
// expression, so store a TextFieldBuilder by value or take the field, not the reference.
auto TextFieldBuilder::fontName(std::string_view name) const -> Self {
    if (!name.empty()) _field->setFontName(std::string(name));
    return *this;
}

auto TextFieldBuilder::fontSize(double size) const -> Self {
    _field->setFontSize(toInt32(size));
    return *this;
}

auto TextFieldBuilder::color(std::uint32_t color) const -> Self {
    _field->setColor(color);
    return *this;
}

auto TextFieldBuilder::bold(bool bold) const -> Self {
    _field->setBold(bold);
    return *this;
}

// Unlike the font size and the position, leading and side margin are passed on with their
// fractions.
auto TextFieldBuilder::leading(double leading) const -> Self {
    _field->setLeading(leading);
    return *this;
}

auto TextFieldBuilder::sideMargin(double margin) const -> Self {
    _field->setSideMargin(margin);
    return *this;
}

auto TextFieldBuilder::hAlign(HAlign align) const -> Self {
    _field->setHAlign(align);
    return *this;
}

auto TextFieldBuilder::vAlign(VAlign align) const -> Self {
    _field->setVAlign(align);
    return *this;
}

auto TextFieldBuilder::autoScale(bool autoScale) const -> Self {
    _field->setAutoScale(autoScale);
    return *this;
}

auto TextFieldBuilder::autoSize(TextFieldAutoSize sides) const -> Self {
    _field->setAutoSize(sides);
    return *this;
}

auto TextFieldBuilder::x(double x) const -> Self {
    _field->setX(toInt32(x));
    return *this;
}

auto TextFieldBuilder::y(double y) const -> Self {
    _field->setY(toInt32(y));
    return *this;
}

auto TextFieldBuilder::touchable(bool touchable) const -> Self {
    _field->setTouchable(touchable);
    return *this;
}

auto TextFieldBuilder::visible(bool visible) const -> Self {
    _field->setVisible(visible);
    return *this;
}

auto TextFieldBuilder::border(bool border) const -> Self {
    _field->setBorder(border);
    return *this;
}

}  // namespace kestrun
