#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "drive/player/Sight.h"
#include "platform/display/Stage.h"
#include "platform/host/UserInput.h"
#include "platform/native/StageText.h"
#include "platform/text/VisibleTexts.h"

namespace drive {
namespace {

constexpr double DEAD_END_SECONDS = 60;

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
            _phone.wait(0.4 * draw() * draw());
            try {
                _driver.checkHealth();
                checkForDeadEnd();
            } catch (const Error& error) {
                throw Error(fmt::format("at input {}: {}", input, error.what()));
            }
        }
    }

private:
    double draw() { return _driver.random().next(); }

    template <class List>
    const auto& pick(const List& list) {
        return list[static_cast<std::size_t>(draw() * list.size())];
    }

    void act() {
        const double percent = 100 * draw();
        if (percent < 25 && UserInput::keyboardTarget()) return typeName();
        if (percent < 60) return _phone.tap(pointOnListener());
        if (percent < 80) return _phone.tap(anyPoint());
        if (percent < 84) return _phone.hold(pointOnListener(), 1);
        if (percent < 94) return _phone.drag(anyPoint(), anyPoint(), 0.15);
        _phone.back();
    }

    void typeName() {
        std::string name = pick(MONKEY_NAMES);
        if (draw() < 0.5) name += std::to_string(static_cast<int>(draw() * 1000));
        const Ref<StageText> field = UserInput::keyboardTarget();
        Runtime::current().guarded([&] { field->typeOver(name); });
    }

    Point anyPoint() {
        return {draw() * platform::Stage::current().stageWidth(), draw() * platform::Stage::current().stageHeight()};
    }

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
        if (std::string state = screenState(); state != _state) {
            _state = std::move(state);
            _frameOfChange = frame;
        } else if ((frame - _frameOfChange) * Runtime::FRAME_SECONDS > DEAD_END_SECONDS) {
            throw Error(fmt::format("a dead end: no input has changed the screen for {} s", DEAD_END_SECONDS));
        }
    }

    Driver& _driver;
    HeadlessPhone& _phone;
    std::string _state;
    std::int64_t _frameOfChange = 0;
};

}  // namespace

Commands monkeyCommands() {
    return {{"monkey COUNT", [](Driver& driver, const Arguments& args) { Monkey(driver).play(args.integer(0)); }}};
}

}  // namespace drive
