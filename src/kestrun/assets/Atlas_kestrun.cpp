#include "kestrun/assets/Atlas_kestrun.h"

#include "orvel/assets/OAssetManager.h"
#include "orvel/core/Orvel.h"

namespace kestrun {
namespace {

struct KitAtlasLoad {
    Future<Ref<OAssetManager>> future;
};

Future<Ref<OAssetManager>> loadKitAtlas() {
    const auto assets = make<OAssetManager>($o()->assetScaleFactor());
    assets->enqueue({"img/kestrun.png", "img/kestrun.xml"});
    co_await assets->loadQueueAsync();
    assets->requireAllLoaded();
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
    assets()->dispose();
    single<KitAtlasLoad>().future = {};
}

OAssetManager* Atlas_kestrun::assets() {
    const auto& future = single<KitAtlasLoad>().future;
    return future.isCompleted() && !future.isFailed() ? future.value().get() : nullptr;
}

TexturePtr Atlas_kestrun::frame(std::string_view name) {
    if (const TexturePtr texture = assets() ? assets()->getTexture(name) : nullptr) return texture;
    Runtime::reportDefect("The kit's atlas is not loaded, or lacks the frame " + std::string(name));
    return Texture::fromColor(1, 1, 0x00000000);
}

}  // namespace kestrun
