#pragma once

#include <memory>
#include <string>

#include "platform/display/Colorable.h"
#include "platform/display/DisplayObject.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/text/TextFormat.h"

namespace platform {

class TextLayout;

/// Which sides of a text field's box follow its text.
enum class TextFieldAutoSize { NONE, HORIZONTAL, VERTICAL, BOTH_DIRECTIONS };

/// A text in a box, wrapped by the Japanese rules and centred unless told otherwise. It can be measured off the stage.
class TextField : public DisplayObject, public Colorable {
public:
    TextField(double width, double height, std::string text = {}, std::string fontName = "Verdana",
              double fontSize = 12, std::uint32_t color = 0x000000, bool bold = false);
    ~TextField() override;

    const std::string& text() const { return _content; }
    virtual void setText(std::string text);
    std::uint32_t color() const override { return _textColor; }
    void setColor(std::uint32_t color) override { _textColor = color; }

    const TextFormat& format() const { return _format; }
    void setFormat(TextFormat format);
    const std::string& fontName() const { return _format.fontName; }
    void setFontName(std::string name) { change(_format.fontName, std::move(name)); }
    double fontSize() const { return _format.fontSize; }
    void setFontSize(double size) { change(_format.fontSize, size); }
    bool bold() const { return _format.bold; }
    void setBold(bool bold) { change(_format.bold, bold); }
    double leading() const { return _format.leading; }
    void setLeading(double leading) { change(_format.leading, leading); }
    double sideMargin() const { return _format.sideMargin; }
    void setSideMargin(double margin) { change(_format.sideMargin, margin); }
    HAlign hAlign() const { return _format.hAlign; }
    void setHAlign(HAlign align) { change(_format.hAlign, align); }
    VAlign vAlign() const { return _format.vAlign; }
    void setVAlign(VAlign align) { change(_format.vAlign, align); }

    TextFieldAutoSize autoSize() const { return _autoSize; }
    void setAutoSize(TextFieldAutoSize autoSize) { change(_autoSize, autoSize); }
    /// Shrinks the characters until the text fits its box.
    bool autoScale() const { return _autoScale; }
    void setAutoScale(bool autoScale) { change(_autoScale, autoScale); }
    /// Outlines the box in the text's colour.
    bool border() const { return _hasBorder; }
    void setBorder(bool border) { _hasBorder = border; }

    /// These resize the box, in the field's own units, and leave the scale alone.
    void setWidth(double width) override { change(_boxSize.x, width); }
    void setHeight(double height) override { change(_boxSize.y, height); }

    /// Round the lines, in the field's own coordinates.
    Rectangle textBounds() const;
    double textWidth() const { return textBounds().width; }
    double textHeight() const { return textBounds().height; }
    const TextLayout& layout() const;

    /// The box, widened by `margin` units on each side, as a transparent picture with `scale` pixels to a unit. The
    /// field's filters are applied. It needs no graphics context.
    Bitmap drawToBitmap(double scale = 1, double margin = 0) const;

    /// Reports, once for each text, a character that no typeface has or a text that does not fit its box.
    void reportDefects() const;

protected:
    Rectangle contentBounds(const Matrix& matrix) const override;
    void paintContent(Painter& painter, const PaintState& state) override;

private:
    struct Typeset;

    template <class Value>
    void change(Value& field, Value value) {
        if (field == value) return;
        field = std::move(value);
        forgetLayout();
    }
    void forgetLayout();
    Typeset& typeset() const;
    TextLayout layOut(const TextFormat& format) const;
    void paintBorder(Painter& painter, const PaintState& state) const;

    std::string _content;
    TextFormat _format;
    std::uint32_t _textColor;
    Point _boxSize;
    TextFieldAutoSize _autoSize = TextFieldAutoSize::NONE;
    bool _autoScale = false;
    bool _hasBorder = false;
    mutable std::unique_ptr<Typeset> _typeset;
};

}  // namespace platform
