#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "platform/host/UserInput.h"
#include "platform/native/StageText.h"

namespace drive {
namespace {

constexpr double SECONDS_BETWEEN_TAPS = 0.4;

void repeatUntil(Driver& driver, const std::function<bool()>& isDone, std::string_view what,
                 const std::function<void()>& tap) {
    constexpr int MAX_TAPS = 300;
    for (int taps = 0; !driver.phone().waitUntil(isDone, SECONDS_BETWEEN_TAPS); ++taps) {
        if (taps == MAX_TAPS) throw Error(fmt::format("{} has not come in {} taps", what, MAX_TAPS));
        tap();
        driver.checkHealth();
    }
}

/// As for reading through a conversation.
void tapUntil(Driver& driver, const Arguments& arguments) {
    repeatUntil(
        driver, [&] { return driver.phone().shows(arguments.text(2)); }, "the text",
        [&] { driver.phone().tap(arguments.point(0)); });
}

/// As for closing a row of popups, however long it is. While something covers the text, such as the next popup on its
/// way in, it waits, but no longer than a player would.
void tapTextUntil(Driver& driver, const Arguments& arguments, const std::function<bool()>& isDone,
                  std::string_view what) {
    constexpr int MOST_ROUNDS_COVERED = 5;  // two seconds, as long as a tap gives its text
    int roundsCovered = 0;
    repeatUntil(driver, isDone, what, [&] {
        const auto label = ScreenText::find(arguments.text(0));
        roundsCovered = label && label->reach == ScreenText::Reach::COVERED ? roundsCovered + 1 : 0;
        // Once it has waited long enough, the tap fails, naming what covers the text.
        if (label && (roundsCovered == 0 || roundsCovered == MOST_ROUNDS_COVERED)) driver.phone().tap(*label);
    });
}

/// As for a popup that comes only sometimes: taps the text whenever nothing covers it, until it has not shown for three
/// seconds.
void tapWhileShown(Driver& driver, const Arguments& arguments) {
    constexpr int MAX_TAPS = 30;
    const auto findUncovered = [&] {
        const auto label = ScreenText::find(arguments.text(0));
        return label && label->reach != ScreenText::Reach::COVERED ? label : std::nullopt;
    };
    for (int taps = 0; driver.phone().waitUntil([&] { return findUncovered().has_value(); }, 3); ++taps) {
        if (taps == MAX_TAPS) throw Error(fmt::format("the text still shows after {} taps", MAX_TAPS));
        if (const auto label = findUncovered()) driver.phone().tap(*label);
        driver.checkHealth();
        driver.phone().wait(0.5);
    }
}

void turnWheel(Driver& driver, const Arguments& arguments) {
    UserInput::wheel(arguments.point(0), arguments.number(2));
    driver.phone().wait(0.5);
}

void paste(Driver& driver, const Arguments&) {
    driver.phone().type("");
    UserInput::keyboardTarget()->press(EditKey::PASTE);
}

}  // namespace

Commands inputCommands() {
    return {
        {"tap TEXT", [](Driver& driver, const Arguments& args) { driver.phone().tap(args.text(0)); }},
        {"tap X Y", [](Driver& driver, const Arguments& args) { driver.phone().tap(args.point(0)); }},
        {"tap X Y until TEXT", tapUntil},
        {"tap TEXT until TEXT",
         [](Driver& driver, const Arguments& args) {
             tapTextUntil(driver, args, [&] { return driver.phone().shows(args.text(1)); }, "the text");
         }},
        // As for an escape, which a draw may foil.
        {"tap TEXT until-scene CLASS",
         [](Driver& driver, const Arguments& args) {
             tapTextUntil(driver, args, [&] { return driver.sceneName() == args.text(1); }, "the scene");
         }},
        {"tap TEXT while shown", tapWhileShown},
        {"tap-beside TEXT X",
         [](Driver& driver, const Arguments& args) { driver.phone().tapBeside(args.text(0), args.integer(1)); }},
        {"hold X Y SECONDS",
         [](Driver& driver, const Arguments& args) { driver.phone().hold(args.point(0), args.seconds(2)); }},
        {"drag X1 Y1 X2 Y2",
         [](Driver& driver, const Arguments& args) { driver.phone().drag(args.point(0), args.point(2)); }},
        {"wheel X Y NOTCHES", turnWheel},
        {"type TEXT", [](Driver& driver, const Arguments& args) { driver.phone().type(args.text(0)); }},
        {"paste", paste},
        {"back", [](Driver& driver, const Arguments&) { driver.phone().back(); }},
    };
}

}  // namespace drive
