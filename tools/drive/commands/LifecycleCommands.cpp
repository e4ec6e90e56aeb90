#include "drive/Driver.h"
#include "drive/commands/CommandSets.h"

namespace drive {

Commands lifecycleCommands() {
    return {
        {"pause", [](Driver&, const Arguments&) { NativeApplication::current().deactivate(); }},
        {"resume", [](Driver&, const Arguments&) { NativeApplication::current().activate(); }},
        {"skip SECONDS", [](Driver&, const Arguments& args) { Runtime::current().clock().skip(args.number(0)); }},
        {"restart", [](Driver& driver, const Arguments&) { driver.restart(); }},
        {"include FILE", [](Driver& driver, const Arguments& args) { driver.include(args.text(0)); }},
    };
}

}  // namespace drive
