/*
 * Plays random taps, holds, drags, back presses and typed names, and fails when the driver's
 * health check does or when the screen stays the same for too long. Each round acts, waits a short
 * random time and then checks. Every choice draws from the driver's own random source. The latest
 * inputs are kept along the way, so that an error from the checks can tell what led up to it.
 */
#include <fmt/ranges.h>

#include <deque>

#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "drive/player/Sight.h"
#include "platform/display/Stage.h"
#include "platform/host/UserInput.h"
#include "platform/native/StageText.h"
#include "platform/text/VisibleTexts.h"

namespace drive {
namespace {

// Measured in game time, as frames times the length of a frame, and not by the wall clock.
constexpr double DEAD_END_SECONDS = 60;

// Names that strain the handling of text: half-width and full-width signs, a character outside the
// Basic Multilingual Plane, markup, and a format sign with a backslash.
constexpr std::array MONKEY_NAMES = {
    "たろう", "ミョルネ", "勇者", "Alice",  "ｱｲｳ",    "あいうえおかきく", "あいうえおかきくけこさ",
    "",       " ・ ",     "𠮷田", "<b>&\"", "１２３", "％s{}\\n",         "ゴンザレス"};

/// Random input, with a liking for what listens.
class Monkey {
public:
    explicit Monkey(Driver& driver) : _driver(driver), _phone(driver.phone()) {}

    void play(int count) {
        for (int input = 1; input <= count; ++input) {
            act();
            // The product of two draws favours short waits: 0.5 and 0.5 give 0.1, and the longest
            // stays within 0.4.
            _phone.wait(0.4 * draw() * draw());
            try {
                _driver.checkHealth();
                checkForDeadEnd();
            } catch (const Error& error) {
                throw Error(fmt::format("at input {}: {}\n  the last inputs: {}", input, error.what(),
                                        fmt::join(_latest, ", ")));
            }
        }
    }

private:
    double draw() { return _driver.random().next(); }

    // The list must not be empty. With draws from 0 up to but not including 1 the index stays in
    // range: 0.99 of 14 names is 13.86, cut to 13, the last.
    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(draw() * list.size())];
    }

    // A single draw picks the kind of input, so the order of the tests matters. A draw of 10 types
    // when a field has the keyboard and otherwise falls through to a tap on a listener; 70 taps
    // anywhere, 82 holds, 90 drags and 97 goes back.
    void act() {
        const double percent = 100 * draw();
        if (percent < 25 && UserInput::keyboardTarget()) return typeName();
        if (percent < 80) {
            const Point point = percent < 60 ? pointOnListener() : anyPoint();
            // Noted before the tap, so that the list names the scene it was aimed at and not one
            // that it opened.
            remember(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
            return _phone.tap(point);
        }
        if (percent < 84) {
            const Point point = pointOnListener();
            remember(fmt::format("hold {:.0f} {:.0f} 1", point.x, point.y));
            return _phone.hold(point, 1);
        }
        if (percent < 94) {
            const Point from = anyPoint(), to = anyPoint();
            remember(fmt::format("drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y));
            return _phone.drag(from, to, 0.15);
        }
        remember("back");
        _phone.back();
    }

    void typeName() {
        std::string name = pick(MONKEY_NAMES);
        if (draw() < 0.5) name += std::to_string(static_cast<int>(draw() * 1000));
        remember(fmt::format("type \"{}\"", name));
        const Ref<StageText> field = UserInput::keyboardTarget();
        Runtime::current().guarded([&] { field->typeOver(name); });
    }

    /// The latest inputs, which a failure names, each with the scene that was current when it came.
    void remember(std::string input) {
        constexpr std::size_t KEPT = 12;
        // Makes room first, so the list never grows beyond twelve.
        if (_latest.size() == KEPT) _latest.pop_front();
        _latest.push_back(fmt::format("{} in {}", input, _driver.sceneName()));
    }

    Point anyPoint() {
        return {draw() * platform::Stage::current().stageWidth(), draw() * platform::Stage::current().stageHeight()};
    }

    // An object counts only if a hit test at its middle finds itself or something within it, which
    // leaves out those that are covered there. With none left, any point will do.
    Point pointOnListener() {
        std::vector<Point> points;
        Sight::visitShown(platform::Stage::current(), [&](const DisplayObject& object) {
            if (!object.hearsTouches()) return;
            const Point middle = object.globalBounds().center();
            const DisplayObject* hit = platform::Stage::current().hitTest(middle);
            if (hit && hit->isWithin(&object)) points.push_back(middle);
        });
        return points.empty() ? anyPoint() : pick(points);
    }

    /// The scene, its texts and how much there is to touch; decoration that moves by itself is left out.
    std::string screenState() const {
        int listeners = 0;
        Sight::visitShown(platform::Stage::current(),
                          [&](const DisplayObject& object) { listeners += object.hearsTouches(); });
        std::string state = fmt::format("{} {}", _driver.sceneName(), listeners);
        for (const VisibleText& visible : findVisibleTexts(platform::Stage::current())) state += '\n' + visible.text;
        return state;
    }

    void checkForDeadEnd() {
        const std::int64_t frame = Runtime::current().frameCount();
        // The first state always differs from the empty start, so the time runs from the first
        // check and not from frame 0.
        if (std::string state = screenState(); state != _state) {
            _state = std::move(state);
            _frameOfChange = frame;
        } else if ((frame - _frameOfChange) * Runtime::FRAME_SECONDS > DEAD_END_SECONDS) {
            throw Error(fmt::format("a dead end: no input has changed the screen for {} s", DEAD_END_SECONDS));
        }
    }

    Driver& _driver;
    HeadlessPhone& _phone;
    std::deque<std::string> _latest;
    std::string _state;
    std::int64_t _frameOfChange = 0;
};

}  // namespace

Commands monkeyCommands() {
    return {{"monkey COUNT", [](Driver& driver, const Arguments& args) { Monkey(driver).play(args.integer(0)); }}};
}

}  // namespace drive
