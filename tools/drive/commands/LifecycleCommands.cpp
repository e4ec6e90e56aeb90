#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"

namespace drive {

namespace {

/// Plays a line and, should it fail, prints why and goes on, as a player goes on looking at the screen.
void tryLine(Driver& driver, const Arguments& args) {
    try {
        driver.runLine(args.text(0));
    } catch (const std::exception& error) {
        driver.output() << "tried: " << args.text(0) << "\n  " << error.what() << std::endl;
    }
}

}  // namespace

Commands lifecycleCommands() {
    return {
        {"pause", [](Driver&, const Arguments&) { NativeApplication::current().deactivate(); }},
        {"resume", [](Driver&, const Arguments&) { NativeApplication::current().activate(); }},
        {"skip SECONDS", [](Driver&, const Arguments& args) { Runtime::current().clock().skip(args.number(0)); }},
        {"restart", [](Driver& driver, const Arguments&) { driver.restart(); }},
        {"include FILE", [](Driver& driver, const Arguments& args) { driver.include(args.text(0)); }},
        {"try LINE", tryLine},
    };
}

}  // namespace drive
