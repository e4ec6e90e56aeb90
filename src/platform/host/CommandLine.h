#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/host/NativeApplication.h"
#include "platform/io/Files.h"

namespace CLI {
class App;
}

namespace platform {

/// The options of a program that runs the game, and any of its own.
class CommandLine {
public:
    CommandLine(std::string program, std::string description);
    ~CommandLine();

    /// A name without dashes is a required argument, which comes before the launch arguments.
    void addOption(std::string name, std::string valueName, std::string& value, std::string help);
    /// The exit code, when the program is to end here: after --help, --version or a mistake, which it has printed.
    std::optional<int> parse(int argc, const char* const* argv);

    LaunchOptions launch;
    /// Empty when none was given.
    FilePath dataDirectory;
    /// What was wrong, when `parse` ended on a mistake.
    std::string mistake;

private:
    void addWebOptions();

    std::unique_ptr<CLI::App> _app;
};

}  // namespace platform
