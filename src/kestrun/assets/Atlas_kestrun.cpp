/*
 * Loads the kit's texture atlas and hands out its frames. The stored future is the one piece of
 * shared state: `load` fills it, `assets` reads the result from it, and `dispose` empties it so
 * that the next `load` starts afresh. The getters in the header end in `frame`, so the load should
 * have completed before they are used.
 */
#include "kestrun/assets/Atlas_kestrun.h"

#include <fmt/format.h>

#include <vector>

#include "orvel/assets/OAssetManager.h"
#include "orvel/assets/UnloadableFiles.h"
#include "orvel/core/Orvel.h"

namespace kestrun {
namespace {

constexpr std::string_view FILE = "img/kestrun.xml";

struct KitAtlasLoad {
    Future<Ref<OAssetManager>> future;
};

Future<Ref<OAssetManager>> loadKitAtlas() {
    const auto assets = make<OAssetManager>($o()->assetScaleFactor());
    assets->enqueue({"img/kestrun.png", std::string(FILE)});
    co_await assets->loadQueueAsync();
    assets->requireAllLoaded();
    // Another atlas's file, or one with a frame renamed: the kit's parts would show nothing where it is.
    constexpr std::string_view FRAMES[] = {
#define FRAME(name) #name,
#define ATLAS(name)
#define END_ATLAS
#include "../../../content/art/atlases/kestrun.def"
#undef END_ATLAS
#undef ATLAS
#undef FRAME
    };
    // The absent frames are gathered first, so that one error names them all.
    std::vector<std::string_view> missing;
    for (const std::string_view frame : FRAMES)
        if (!assets->getTexture(frame)) missing.push_back(frame);
    if (!missing.empty()) {
        UnloadableFiles::current().report(std::string(FILE));
        throw IoError(fmt::format("{} could not be loaded: it has no frame {}", FILE, fmt::join(missing, ", ")));
    }
    co_return assets;
}

}  // namespace

Future<Ref<OAssetManager>> Atlas_kestrun::load() {
    auto& future = single<KitAtlasLoad>().future;
    if (!future) future = loadKitAtlas();
    return future;
}

void Atlas_kestrun::dispose() {
    if (!assets()) return;
    // The order matters: `assets()` finds the manager through the future, so the future is cleared
    // last.
    assets()->dispose();
    single<KitAtlasLoad>().future = {};
}

OAssetManager* Atlas_kestrun::assets() {
    const auto& future = single<KitAtlasLoad>().future;
    return future.isCompleted() && !future.isFailed() ? future.value().get() : nullptr;
}

TexturePtr Atlas_kestrun::frame(std::string_view name) {
    // A missing picture is reported but does not stop the caller, who gets a transparent 1 by 1
    // texture.
    if (const TexturePtr texture = assets() ? assets()->getTexture(name) : nullptr) return texture;
    Runtime::reportDefect("The kit's atlas is not loaded, or lacks the frame " + std::string(name));
    return Texture::fromColor(1, 1, 0x00000000);
}

}  // namespace kestrun
