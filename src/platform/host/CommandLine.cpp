/*
 * Declares the program's options with CLI11 and turns their text into checked launch settings. The
 * constructor registers callbacks that pass each value through one of the helpers and store the
 * result in the object; nothing is converted until parse() runs them. A helper refuses a value by
 * throwing a CLI::ValidationError, which parse() catches with the library's own errors and turns
 * into an exit code. Callers add their own options between construction and parse().
 */
#include "platform/host/CommandLine.h"

#include <CLI/App.hpp>
#include <CLI/Config.hpp>
#include <CLI/Formatter.hpp>

#include "platform/host/OptionValues.h"
#include "platform/net/Url.h"

namespace platform {
namespace {

DeviceKind deviceNamed(const std::string& name) {
    if (name == "android") return DeviceKind::ANDROID;
    if (name == "ios") return DeviceKind::IOS;
    if (name == "desktop") return DeviceKind::DESKTOP;
    throw CLI::ValidationError("--device", "choose android, ios or desktop");
}

PixelSize screenSizeOf(const std::string& text) {
    constexpr int SMALLEST = 160;
    constexpr int LARGEST = 4096;
    const std::size_t cross = text.find('x');
    const auto width = decimalDigits(std::string_view(text).substr(0, cross));
    // Without an x the whole text is the width and the height has to fail here. Adding 1 to npos
    // would wrap to 0 and read the same text again, so "640" would pass for 640 by 640.
    const auto height = cross == text.npos ? std::nullopt : decimalDigits(std::string_view(text).substr(cross + 1));
    const auto isSide = [](const std::optional<std::uint64_t>& side) {
        return side && *side >= SMALLEST && *side <= LARGEST;
    };
    if (!isSide(width) || !isSide(height))
        throw CLI::ValidationError("--size", fmt::format("give WxH, each from {} to {}", SMALLEST, LARGEST));
    // The range check has come first, so the 64-bit values fit into int.
    return {static_cast<int>(*width), static_cast<int>(*height)};
}

std::string baseUrlOf(const std::string& url) {
    const auto address = WebAddress::parse(url);
    // Plain http is taken only for this machine.
    if (!address || (address->scheme == "http" && !address->isLoopback())) {
        throw CLI::ValidationError("--server", "give an https address, or an http address of this machine");
    }
    return url.ends_with('/') ? url : url + '/';
}

std::string webHostOf(const std::string& host) {
    const auto address = WebAddress::parse("https://" + host);
    // Anything beside the host shows up as a difference: "example.com/help" parses to the host
    // "example.com", which is not the text that was given.
    if (host.empty() || !address || address->host != host) {
        throw CLI::ValidationError("--web-host", "give the host alone, such as example.com");
    }
    return host;
}

std::string pageOf(const std::string& option, const std::string& url) {
    if (!WebAddress::parse(url)) throw CLI::ValidationError(option, "give an http or https address");
    return url;
}

std::vector<std::string> pagesOf(const std::string& option, const std::vector<std::string>& urls, std::size_t most) {
    if (urls.size() > most) throw CLI::ValidationError(option, fmt::format("give it at most {} times", most));
    // Called for its throw alone; one bad address refuses the whole list.
    for (const std::string& url : urls) pageOf(option, url);
    return urls;
}

}  // namespace

CommandLine::CommandLine(std::string program, std::string description)
    : _app(std::make_unique<CLI::App>(std::move(description), program)) {
    const auto add = [this](const char* name, const char* valueName, const char* help, auto take) {
        _app->add_option_function<std::string>(name, take, help)->type_name(valueName);
    };
    _app->set_version_flag("--version", program + " " + NativeApplication::versionNumber());
    add("--device", "KIND", "android (the default), ios, or desktop, which has no sound and no reward videos",
        [this](const std::string& name) { launch.device = deviceNamed(name); });
    add("--data-dir", "DIR", "Where saves and settings are kept",
        [this](const std::string& path) { dataDirectory = std::filesystem::absolute(path); });
    add("--server", "URL", "A velquin-server to use in place of the embedded one",
        [this](const std::string& url) { launch.serverUrl = baseUrlOf(url); });
    add("--size", "WxH", "The screen in pixels; 640x1136 by default",
        [this](const std::string& size) { launch.screen = screenSizeOf(size); });
    // An option that fills a list would otherwise take the words after it as well. In "--debug one
    // two" only "one" is a switch, and "two" is left for the launch arguments.
    _app->add_option("--debug", launch.debugSwitches, "Turns a developer switch on; may be repeated")
        ->type_name("NAME")
        ->allow_extra_args(false);
    addWebOptions();
}

/// Where the install's own pages are. Without them the game says that a page is not there yet.
void CommandLine::addWebOptions() {
    // The callbacks run after this method has returned. Their reference is to the member behind
    // `web`, which lives as long as the object, not to a local.
    WebAddresses& web = launch.web;
    const auto add = [this](const char* name, const char* valueName, const std::string& help, auto take) {
        _app->add_option_function<std::string>(name, take, help)->type_name(valueName)->group("Web pages");
    };
    add("--web-host", "HOST",
        "The host of the platform's web site, such as example.com, with the inquiry page and the home page",
        [&web](const std::string& host) { web.webHost = webHostOf(host); });
    add("--feedback-page", "URL", "Where a player who rates the game low may say why",
        [&web](const std::string& url) { web.feedbackPage = pageOf("--feedback-page", url); });
    add("--app-store-page", "URL", "The game's page in the iOS store",
        [&web](const std::string& url) { web.appStorePage = pageOf("--app-store-page", url); });
    add("--play-store-page", "URL", "The game's page in the Android store",
        [&web](const std::string& url) { web.playStorePage = pageOf("--play-store-page", url); });
    const auto addList = [this](const char* name, std::vector<std::string>& pages, std::size_t most,
                                const std::string& help) {
        // CLI11 gathers the repeats and calls this once with all of them in the order given, which
        // is what lets pagesOf() count them.
        _app->add_option_function<std::vector<std::string>>(
                name, [name, &pages, most](const std::vector<std::string>& urls) { pages = pagesOf(name, urls, most); },
                fmt::format("Up to {} times, {}", most, help))
            ->type_name("URL")
            ->allow_extra_args(false)
            ->group("Web pages");
    };
    addList("--official-page", web.officialPages, WebAddresses::OFFICIAL_PAGE_COUNT,
            "the official accounts from the top of their window down: three on Twitter, two on Facebook");
    addList("--house-ad-page", web.houseAdPages, WebAddresses::HOUSE_AD_COUNT,
            "where the house ads lead, in the order of their banners: the jellyfish diver, the name fortune, the "
            "stickers");
}

// Defined where CLI::App is a complete type, as the unique_ptr needs that to destroy it.
CommandLine::~CommandLine() = default;

void CommandLine::addOption(std::string name, std::string valueName, std::string& value, std::string help) {
    // A name without a leading dash is a positional argument and must be given; an option may be
    // left out and then leaves `value` as it was. This is worked out before the name is moved
    // away. CLI11 keeps a reference to `value`, so it has to outlive parse().
    const bool isArgument = !name.starts_with('-');
    _app->add_option(std::move(name), value, std::move(help))->type_name(std::move(valueName))->required(isArgument);
}

std::optional<int> CommandLine::parse(int argc, const char* const* argv) {
    // Added last, because positionals are filled in the order they were added and this one takes
    // all the words that remain. Call addOption() before this, and parse() once: CLI11 refuses a
    // second option of the same name.
    _app->add_option("arguments", launch.arguments, "Launch arguments, handed to the game")->type_name("");
    try {
        _app->parse(argc, argv);
        return std::nullopt;
    } catch (const CLI::ParseError& error) {
        // exit() prints the help, version or error text. --help and --version arrive as exceptions
        // too, with code 0, so they end the program without counting as a mistake; no value at all
        // means that the program should go on.
        const int exitCode = _app->exit(error);
        if (exitCode != 0) mistake = error.what();
        return exitCode;
    }
}

}  // namespace platform
