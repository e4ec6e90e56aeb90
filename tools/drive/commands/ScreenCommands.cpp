#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"

namespace drive {
namespace {

void untilText(Driver& driver, const Arguments& arguments) {
    driver.until([&] { return driver.phone().shows(arguments.text(0)); }, "the text");
}

void untilNoText(Driver& driver, const Arguments& arguments) {
    driver.until([&] { return !driver.phone().shows(arguments.text(0)); }, "the end of the text");
}

void untilScene(Driver& driver, const Arguments& arguments) {
    driver.until([&] { return driver.sceneName() == arguments.text(0); }, "the scene");
}

void expectText(Driver& driver, const Arguments& arguments) {
    if (!driver.phone().shows(arguments.text(0))) throw Error("no visible text holds it");
}

void expectNoText(Driver&, const Arguments& arguments) {
    if (const auto found = ScreenText::find(arguments.text(0)))
        throw Error(fmt::format("\"{}\" is visible", found->text));
}

}  // namespace

Commands screenCommands() {
    return {
        {"wait SECONDS", [](Driver& driver, const Arguments& args) { driver.phone().wait(args.seconds(0)); }},
        {"until TEXT", untilText},
        {"until-no TEXT", untilNoText},
        {"until-scene CLASS", untilScene},
        {"expect TEXT", expectText},
        {"expect-no TEXT", expectNoText},
        {"look", [](Driver& driver, const Arguments&) { driver.look(); }},
        {"shot FILE", [](Driver& driver, const Arguments& args) { driver.saveShot(args.text(0)); }},
    };
}

}  // namespace drive
