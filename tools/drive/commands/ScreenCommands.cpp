/*
 * Builds the table of script commands that wait for something on the screen or in the sound, or
 * check it at once. The until handlers give the driver a condition and a phrase that says what is
 * awaited, while the expect handlers look a single time and throw an Error if the check fails. The
 * handlers keep no state of their own, so the order of commands matters only through what the game
 * shows.
 */
#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"
#include "platform/audio/SoundSystem.h"
#include "platform/native/Desktop.h"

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
    // The error quotes the text that was found, not the argument that was looked for.
    if (const auto found = ScreenText::find(arguments.text(0)))
        throw Error(fmt::format("\"{}\" is visible", found->text));
}

void expectBoxed(Driver&, const Arguments& arguments) {
    // No answer means a pass; otherwise the reason itself becomes the error's message.
    if (const auto why = ScreenText::whyUnboxed(arguments.text(0))) throw Error(*why);
}

void untilPage(Driver& driver, const Arguments& arguments) {
    const auto isOpen = [&] {
        const std::vector<std::string>& pages = Desktop::current().openedUrls();
        // Only the page opened last counts: after pages a and b, a wait for a goes on. The test
        // for emptiness comes first because back() needs an element.
        return !pages.empty() && pages.back().find(arguments.text(0)) != std::string::npos;
    };
    driver.until(isOpen, "the page");
}

/// What can be heard now, by the sounds' sources.
std::vector<std::string> audibleSounds() {
    std::vector<std::string> sources;
    for (const SoundChannel* channel : SoundSystem::current().playing()) {
        // A channel that plays at volume zero is left out, so expect-silence can pass while muted
        // sounds run on.
        if (channel->volume() > 0) sources.push_back(channel->sound()->source());
    }
    return sources;
}

void expectSound(Driver&, const Arguments&) {
    if (audibleSounds().empty()) throw Error("nothing can be heard");
}

void expectSilence(Driver&, const Arguments&) {
    if (const auto sources = audibleSounds(); !sources.empty())
        throw Error(fmt::format("{} can be heard", fmt::join(sources, ", ")));
}

}  // namespace

Commands screenCommands() {
    // The words in capitals stand for arguments, which the handlers read by position from 0, so
    // the TEXT of until is text(0).
    return {
        {"wait SECONDS", [](Driver& driver, const Arguments& args) { driver.phone().wait(args.seconds(0)); }},
        {"until TEXT", untilText},
        {"until-no TEXT", untilNoText},
        {"until-scene CLASS", untilScene},
        {"until-page TEXT", untilPage},
        {"expect TEXT", expectText},
        {"expect-no TEXT", expectNoText},
        {"expect-boxed TEXT", expectBoxed},
        {"expect-sound", expectSound},
        {"expect-silence", expectSilence},
        {"look", [](Driver& driver, const Arguments&) { driver.look(); }},
        {"shot FILE", [](Driver& driver, const Arguments& args) { driver.saveShot(args.text(0)); }},
    };
}

}  // namespace drive
