#pragma once

#include <functional>

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/input/TouchRouter.h"
#include "platform/display/texture/Bitmap.h"

namespace platform {

class Renderer;

/// The root of the display tree: a logical area that is stretched over a viewport of the screen.
class Stage : public DisplayObjectContainer {
public:
    /// The stage of the running game, made on first use. It sends `enterFrame` through its tree every frame.
    static Stage& current();

    Stage();

    /// The logical size; 320 by 480 at first.
    double stageWidth() const { return _stageArea.width; }
    double stageHeight() const { return _stageArea.height; }
    void setStageSize(double width, double height) { _stageArea = {0, 0, width, height}; }
    /// Fills the screen behind everything; black at first.
    std::uint32_t color() const { return _color; }
    void setColor(std::uint32_t color) { _color = color; }

    /// The size of the device's screen in pixels, which the host sets; 640 by 960 at first.
    int screenWidth() const { return _screenWidth; }
    int screenHeight() const { return _screenHeight; }
    void setScreenSize(int width, int height);
    Signal<> sigResize;

    /// The pixels of the screen that show the logical area. Unless one is set, it is the largest centred fit.
    Rectangle viewport() const;
    void setViewport(std::optional<Rectangle> viewport) { _viewport = viewport; }
    /// From logical units to pixels of the screen.
    Matrix screenMatrix() const { return Matrix::mapping(_stageArea, viewport()); }
    /// From logical units to pixels of a surface, such as a window, that shows the whole screen as large as it fits.
    Matrix surfaceMatrix(int surfaceWidth, int surfaceHeight) const;

    /// Feeds the finger, in logical units. Moves and releases without a press are ignored.
    void injectTouch(TouchPhase phase, Point global) { _touches.route(*this, phase, global); }
    bool isTouching() const { return _touches.isTouching(); }
    /// Scrolls the innermost scroller under the point; positive notches go towards the end of its content.
    void injectWheel(Point global, double notches);
    void injectKey(int keyCode, bool isDown);
    /// Runs one frame of the tree; the frame loop calls it. A stopped stage lets its frames pass without running them.
    void advanceTime(double seconds);
    void stop() { _isStopped = true; }
    void start() { _isStopped = false; }
    bool isStopped() const { return _isStopped; }

    /// The stage itself is hit wherever nothing else is.
    DisplayObject* hitTest(Point local) override;

    /// The host says here how to get a renderer; it is asked only when a picture is wanted.
    void setRendererSource(std::function<Renderer&()> source) { _rendererSource = std::move(source); }
    /// Throws when the host has given no source.
    Renderer& renderer() const;
    /// The whole screen as an opaque picture, in its pixels.
    Bitmap drawToBitmap();

private:
    /// The objects of the tree that pass a test, parents before their children.
    std::vector<DisplayObject*> collect(bool (*isWanted)(const DisplayObject&));

    Rectangle _stageArea{0, 0, 320, 480};
    std::uint32_t _color = 0x000000;
    int _screenWidth = 640;
    int _screenHeight = 960;
    std::optional<Rectangle> _viewport;
    TouchRouter _touches;
    std::function<Renderer&()> _rendererSource;
    bool _isStopped = false;
};

/// A display object that answers the mouse wheel over itself.
class WheelTarget {
public:
    /// False leaves the turn to the targets further out.
    virtual bool turnWheel(double notches) = 0;

protected:
    ~WheelTarget() = default;
};

}  // namespace platform
