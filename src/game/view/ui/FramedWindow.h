#pragma once

#include "game/ui/UiColors.h"
#include "game/view/ui/Pieces.h"
#include "game/view/ui/ScrollList.h"

namespace game {

/// What a window's layout derives from: the frame, perhaps a caption band, and helpers for its usual contents.
class FramedWindow : public Sprite {
public:
    /// Between the frame's edge and texts.
    static constexpr double PADDING = 12;
    /// Where the contents begin under a caption band.
    static constexpr double CONTENT_TOP = 30;

    FramedWindow(double width, double height);
    FramedWindow(double width, double height, const std::string& title, double titleSize = 12);

    /// The frame's size, whatever sticks out of it.
    double width() const override { return window_bg->width() * scaleX(); }
    double height() const override { return window_bg->height() * scaleY(); }
    void setFrameHeight(double height) { window_bg->setHeight(height); }

    void addCaption(const std::string& title, double fontSize = 12, std::uint32_t bandColor = UiColors::BAND);
    /// A white text across the window. It grows downwards with its lines, so its height is that of the text.
    Ref<TextField> addMessage(const std::string& text, double y, double fontSize = 13, HAlign align = HAlign::LEFT);
    /// A thin gold line across the window.
    Ref<Image> addRule(double y);
    /// Centred side by side, by default along the bottom edge. The confirming button goes last.
    void addButtonRow(const std::vector<DisplayObject*>& buttons, std::optional<double> y = {});
    /// From `top` down to `bottomMargin` above the bottom edge, just inside the trim.
    Ref<ScrollList> addScrollList(double top, double bottomMargin = 4);

    /// Hides all but the frame while a window that the contents opened lies over it, for they would show through its
    /// backdrop; showing brings back what was hidden.
    void setContentsVisible(bool visible);

    const Ref<Scale9Image> window_bg;
    // Null without a caption.
    Ref<Quad> quad_header_bg;
    Ref<TextField> header_label;

private:
    std::vector<Ref<DisplayObject>> _hiddenContents;
};

}  // namespace game
