#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

enum class DeviceKind { ANDROID, IOS, DESKTOP };

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// The web pages that the game sends the player's browser to, as an install sets them up. Each is empty when the
/// install has none.
struct WebAddresses {
    /// The host of the platform's web site, such as "example.com", below which lie the inquiry page, the game list and
    /// the home page.
    std::string webHost;
    /// Where a player who rates the game low may say why.
    std::string feedbackPage;
    /// The game's pages in the two stores.
    std::string appStorePage;
    std::string playStorePage;
    /// From the top of the official accounts window down: three accounts on Twitter, then two pages on Facebook.
    std::vector<std::string> officialPages;
    /// Of the house ads, in the order of their banners: the jellyfish diver, the name fortune and the stickers.
    std::vector<std::string> houseAdPages;

    static constexpr std::size_t OFFICIAL_PAGE_COUNT = 5;
    static constexpr std::size_t HOUSE_AD_COUNT = 3;
};

/// What a run is started with.
struct LaunchOptions {
    DeviceKind device = DeviceKind::ANDROID;
    /// The host gives it to the stage. It holds for the whole run, and the window shows it as large as fits.
    PixelSize screen = {640, 1136};
    /// The platform server's base URL; none for the embedded server.
    std::optional<std::string> serverUrl;
    /// The developer switches that are on.
    std::vector<std::string> debugSwitches;
    WebAddresses web;
    std::vector<std::string> arguments;
};

enum class NativeKey { BACK };

struct NativeKeyEvent {
    NativeKey key = NativeKey::BACK;
    bool defaultPrevented = false;

    void preventDefault() { defaultPrevented = true; }
};

/// The app as the phone sees it: its device, how it was launched, and its comings and goings.
class NativeApplication : public Owner {
public:
    NativeApplication();

    static NativeApplication& current() { return single<NativeApplication>(); }
    static std::string versionNumber();

    /// Holds "Linux" on Android, "iPhone" on iOS and neither on the desktop.
    std::string operatingSystem() const;
    /// The text of Android's build-properties file; none on the other devices.
    std::optional<std::string> buildProperties() const;
    bool hasDebugSwitch(std::string_view name) const;

    bool isActive() const { return _active; }
    /// Whether exit() has been called: the host then ends the run.
    bool hasExited() const { return _exited; }
    void exit();

    // What the phone does to the app. A state that it is already in sends no signal.
    void activate();
    void deactivate();
    /// True when the app has handled the key. iOS has no such key.
    bool pressBackKey();

    /// Set by the host, or by a test, before the game is launched.
    LaunchOptions options;
    /// For a test that needs another operating-system text than the device's.
    std::optional<std::string> operatingSystemOverride;

    Signal<> sigActivate;
    Signal<> sigDeactivate;
    Signal<> sigExiting;
    /// With the launch arguments; held back until the frame after somebody has begun to listen.
    Signal<const std::vector<std::string>&> sigInvoke;
    Signal<NativeKeyEvent&> sigKeyDown;
    Signal<NativeKeyEvent&> sigKeyUp;

private:
    void deliverInvocation();

    bool _active = true;
    bool _exited = false;
};

}  // namespace platform
