/*
 * Builds native text fields from a style, turning logical units into screen pixels on the way, and
 * estimates text height by counting character cells.
 */
#include "kestrun/native/StageTextHelper.h"

#include "kestrun/native/NativeStageUtil.h"
#include "orvel/util/StringUtil.h"

namespace kestrun {

Ref<StageText> StageTextHelper::creaate(const std::string& text, const Rectangle& area, const StageTextStyle& style) {
    const auto field = make<StageText>(style.multiline);
    field->setEditable(style.editable);
    field->setFontSize(NativeStageUtil::gpuToNativeSize(style.fontSize));
    field->setText(text);
    field->setColor(style.color);
    field->setBold(style.bold);
    field->setTextAlign(style.align);
    field->setVisible(style.visible);
    field->setViewPort(NativeStageUtil::gpuToNativeRect(area));
    // Attached last, so that the field comes up with its text, style and place already set.
    field->attach();
    return field;
}

// At width 100 and font size 20 a row holds 5 characters. A line whose getLengthIn2byteChar is 12
// counts as 6, so it takes 2 rows, and the height is 2 * 20 * 1.7 = 68.
int StageTextHelper::calcHeight(std::string_view text, int width, int fontSize) {
    constexpr double LINE_PITCH = 1.7;
    const double charactersPerRow = std::floor(static_cast<double>(width) / fontSize);
    int rows = 0;
    for (const std::string& line : StringUtil::split(text, "\n")) {
        const double characters = std::ceil(StringUtil::getLengthIn2byteChar(line) / 2.0);
        rows += toInt32(std::ceil(characters / charactersPerRow));
    }
    return toInt32(rows * fontSize * LINE_PITCH);
}

}  // namespace kestrun
