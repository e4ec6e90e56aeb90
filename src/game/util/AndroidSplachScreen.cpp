/*
 * Decodes the splash picture, lays it over the native stage's views and later takes it away. A
 * host may start decoding early and hand the future to show. A failure there is not thrown but
 * recorded, and shown turns that record into a failed future.
 */
#include "game/util/AndroidSplachScreen.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "platform/display/Stage.h"
#include "platform/io/Files.h"
#include "platform/native/NativeStage.h"

namespace game {
namespace {

// Also the display name by which remove finds the picture again.
constexpr std::string_view SPLASH_FILE = "Default-568h@2x.png";

/// Why the picture is not shown, for the boot to tell.
struct SplashFailure {
    std::optional<Failure> failure;
};

TexturePtr decodeSplash() {
    return Texture::fromPng(Files::read(Files::installed(SPLASH_FILE)), SPLASH_FILE);
}

}  // namespace

std::future<TexturePtr> AndroidSplachScreen::decode() {
    // A future from std::async that is dropped unread waits for its thread in the destructor.
    return std::async(std::launch::async, &decodeSplash);
}

void AndroidSplachScreen::show(std::future<TexturePtr> decoded) {
    try {
        // get() waits for the thread and rethrows its exception here, so both ways of decoding end
        // in the same catch.
        const TexturePtr picture = decoded.valid() ? decoded.get() : decodeSplash();
        $t(picture)
            .name(std::string(SPLASH_FILE))
            .scale(platform::Stage::current().stageWidth() / picture->width())
            .centerY()
            .addTo(&NativeStage::current().views());
    } catch (const std::exception& error) {
        single<SplashFailure>().failure = IoError(fmt::format("{} could not be loaded: {}", SPLASH_FILE, error.what()));
    }
}

Future<> AndroidSplachScreen::shown() {
    const std::optional<Failure>& failure = single<SplashFailure>().failure;
    return failure ? Futures::failed(*failure) : Future<>();
}

void AndroidSplachScreen::remove() {
    if (DisplayObject* splash = NativeStage::current().views().getChildByName(SPLASH_FILE)) splash->removeFromParent();
}

}  // namespace game
