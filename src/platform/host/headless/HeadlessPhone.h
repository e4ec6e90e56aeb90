#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/host/NativeApplication.h"
#include "platform/host/headless/ScreenText.h"
#include "platform/io/Files.h"

namespace platform {

class OffscreenContext;
class Renderer;

/// A phone without a window, and a finger on it: what the driver and the tests play the current run with.
/// Gestures step the frames that they take, and throw an Error when they cannot be made. Points are logical units.
class HeadlessPhone {
public:
    /// Gives the stage the screen of the launch options, and a renderer once a picture is wanted.
    HeadlessPhone();
    ~HeadlessPhone();

    static HeadlessPhone& current() { return single<HeadlessPhone>(); }

    /// Steps frames, looking over the texts for defects now and then.
    void wait(double seconds);
    /// False when `condition` has not come true in that time.
    bool waitUntil(const std::function<bool()>& condition, double seconds);

    bool shows(std::string_view part) const { return ScreenText::find(part).has_value(); }
    /// Reports the defects of the texts on the screen.
    void inspectTexts() const;
    /// Every text with its rectangle, one a line.
    std::string describe() const;

    void tap(Point point);
    /// Like a player, it gives the text a moment to appear, come to rest and take touches, and fails when something
    /// else would take the touch, as a popup or the tab bar over it.
    void tap(std::string_view part);
    /// The same at that x on the line of the text, as on a switch beside its label.
    void tapBeside(std::string_view part, double x);
    /// Taps where the finger goes for the text, unless something covers it.
    void tap(const ScreenText& target);
    void hold(Point point, double seconds);
    void drag(Point from, Point to, double seconds = 0.3);
    /// Taps the text field, unless it has the focus, and types over what it holds.
    void type(const std::string& text);
    void back();

    void saveScreenshot(const FilePath& file);

    /// While set, it is told after each frame the processor time in seconds of the update and of batching the
    /// picture, which it then does every frame, as a window would. Drawing, which is the graphics driver's work, is
    /// left out.
    std::function<void(double update, double batching)> onFrameMeasured;
    /// While set, it is told after each frame, as a window would be to draw it.
    std::function<void()> onFrameDone;

private:
    void step();
    /// Taps what `find` comes to once it takes touches and stays in place, or after a moment in any case.
    void tapOnceSettled(std::string_view part, const std::function<std::optional<ScreenText>()>& find);
    Renderer& renderer();

    std::unique_ptr<OffscreenContext> _context;
    std::unique_ptr<Renderer> _renderer;
};

}  // namespace platform
