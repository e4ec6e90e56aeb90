/*
 * Builds a window around one nine-slice frame, whose size every helper reads to place captions,
 * texts, rules, button rows and lists. The frame is made first, so it lies behind all else and can
 * be measured. Positions are worked out once, when a helper is called, so a changed frame height
 * has to be set before anything is placed from the bottom edge.
 */
#include "game/view/ui/FramedWindow.h"

#include "game/assets/Atlases.h"

namespace game {

namespace {

constexpr double WINDOW_TRIM = 3;
constexpr double BAND_HEIGHT = 18;
constexpr double BUTTON_GAP = 14;

}  // namespace

FramedWindow::FramedWindow(double width, double height) : window_bg($window(width, height).addTo(this)) {}

FramedWindow::FramedWindow(double width, double height, const std::string& title, double titleSize)
    : FramedWindow(width, height) {
    addCaption(title, titleSize);
}

void FramedWindow::addCaption(const std::string& title, double fontSize, std::uint32_t bandColor) {
    // The band covers y 6 to 24, which leaves 6 units before CONTENT_TOP.
    const double top = 2 * WINDOW_TRIM;
    quad_header_bg = $quad(width() - 2 * WINDOW_TRIM, BAND_HEIGHT, bandColor).pos(WINDOW_TRIM, top).addTo(this);
    header_label = $label(title, width() - 2 * PADDING, BAND_HEIGHT, fontSize)
                       .color(UiColors::CAPTION)
                       .middle()
                       .autoScale()
                       .pos(PADDING, top)
                       .addTo(this);
}

void FramedWindow::setContentsVisible(bool visible) {
    if (visible) {
        for (const Ref<DisplayObject>& content : _hiddenContents) content->setVisible(true);
        _hiddenContents.clear();
        return;
    }
    for (const Ref<DisplayObject>& child : children()) {
        // Children that are already invisible are not recorded, so showing the contents does not
        // reveal what was hidden for another reason. For the same reason a second hide in a row
        // adds no duplicates.
        if (child == window_bg || !child->visible()) continue;
        child->setVisible(false);
        _hiddenContents.push_back(child);
    }
}

Ref<TextField> FramedWindow::addMessage(const std::string& text, double y, double fontSize, HAlign align) {
    return $label(text, width() - 2 * PADDING, fontSize, fontSize)
        .hAlign(align)
        .autoSize(TextFieldAutoSize::VERTICAL)
        .pos(PADDING, y)
        .addTo(this);
}

Ref<Image> FramedWindow::addRule(double y) {
    return $t(Atlas_component_new::split_line0000()).width(width() - 2 * PADDING).pos(PADDING, y).addTo(this);
}

void FramedWindow::addButtonRow(const std::vector<DisplayObject*>& buttons, std::optional<double> y) {
    double rowHeight = 0;
    // The buttons become children before the row is placed, and the tallest sets its height. By
    // default that one ends PADDING above the bottom edge; lower ones share its top, not its
    // bottom.
    for (DisplayObject* button : buttons) rowHeight = std::max(rowHeight, addChild(button)->height());
    layOutRow(buttons, width(), y.value_or(height() - PADDING - rowHeight), BUTTON_GAP);
}

Ref<ScrollList> FramedWindow::addScrollList(double top, double bottomMargin) {
    return addChild(
        make<ScrollList>(Rectangle::fromEdges(WINDOW_TRIM, top, width() - WINDOW_TRIM, height() - bottomMargin)));
}

}  // namespace game
