#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>

#include "kestrun/Prelude.h"
#include "platform/display/DisplayObjectContainer.h"
#include "platform/text/TextField.h"

namespace kestrun {

/// What a label can be made of: a text, or a number in its decimal form.
struct LabelText {
    LabelText(const std::convertible_to<std::string_view> auto& value) : text(std::string_view(value)) {}
    LabelText(std::integral auto value) : text(std::to_string(value)) {}
    LabelText(std::floating_point auto value) : text(numberToString(value)) {}

    std::string text;
};

/// Makes a text field in one line. The box, the font size and the position are cut to whole units:
///     tfName = $text_standard("", 180, 24).fontSize(12).color(0xFFFFFF).pos(44, 6).addTo(this);
class TextFieldBuilder {
public:
    using Self = const TextFieldBuilder&;

    static constexpr double DEFAULT_SIDE = 320;

    /// The device's monospace font at 12, black, from the top left, touchable.
    static TextFieldBuilder build(LabelText text, double width = DEFAULT_SIDE, double height = DEFAULT_SIDE);
    /// The standard font at 14, black, untouchable.
    static TextFieldBuilder buildWithStandardFont(LabelText text, double width = DEFAULT_SIDE,
                                                  double height = DEFAULT_SIDE);
    /// The large font at 24, yellow, untouchable.
    static TextFieldBuilder buildWithLargeFont(LabelText text, double width = DEFAULT_SIDE,
                                               double height = DEFAULT_SIDE);

    /// An empty name leaves the font as it is.
    Self fontName(std::string_view name) const;
    Self fontSize(double size) const;
    Self color(std::uint32_t color) const;
    Self bold(bool bold = true) const;
    Self leading(double leading) const;
    /// Keeps the text this far inside the box's left and right sides.
    Self sideMargin(double margin) const;

    Self hAlign(HAlign align) const;
    Self vAlign(VAlign align) const;
    Self center() const { return hAlign(HAlign::CENTER); }
    Self right() const { return hAlign(HAlign::RIGHT); }
    Self middle() const { return vAlign(VAlign::CENTER); }
    /// Shrinks the characters of a text that is too long for its box.
    Self autoScale(bool autoScale = true) const;
    /// Lets the box follow the text.
    Self autoSize(TextFieldAutoSize sides) const;

    Self x(double x) const;
    Self y(double y) const;
    Self pos(double x, double y) const { return this->x(x).y(y); }

    Self touchable(bool touchable) const;
    Self visible(bool visible) const;
    /// Outlines the box, to see it while laying out.
    Self border(bool border = true) const;

    Ref<TextField> toTextField() const { return _field; }
    Ref<TextField> addTo(DisplayObjectContainer* parent) const { return parent->addChild(_field); }
    Ref<TextField> addToAt(DisplayObjectContainer* parent, int index) const {
        return parent->addChildAt(_field, index);
    }

private:
    explicit TextFieldBuilder(Ref<TextField> field) : _field(std::move(field)) {}

    Ref<TextField> _field;
};

inline TextFieldBuilder $text(LabelText text, double width = TextFieldBuilder::DEFAULT_SIDE,
                              double height = TextFieldBuilder::DEFAULT_SIDE) {
    return TextFieldBuilder::build(std::move(text), width, height);
}

inline TextFieldBuilder $text_standard(LabelText text, double width = TextFieldBuilder::DEFAULT_SIDE,
                                       double height = TextFieldBuilder::DEFAULT_SIDE) {
    return TextFieldBuilder::buildWithStandardFont(std::move(text), width, height);
}

/// What most labels of the game are: `$text_standard` in white, at a size.
inline TextFieldBuilder $label(LabelText text, double width, double height, double fontSize) {
    return $text_standard(std::move(text), width, height).fontSize(fontSize).color(0xFFFFFF);
}

}  // namespace kestrun
