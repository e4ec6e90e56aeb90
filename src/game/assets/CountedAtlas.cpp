#include "game/assets/CountedAtlas.h"

#include <fmt/format.h>

#include "orvel/core/Orvel.h"
#include "platform/core/Log.h"

namespace game {

CountedAtlas::LoadFuture CountedAtlas::load(bool verbose) {
    ++_loadCount;
    if (!loadCompleter) {
        if (verbose) Log::debug("Loading the atlas {}", _name);
        startLoading();
    }
    return loadCompleter->future();
}

void CountedAtlas::startLoading() {
    const auto completer = loadCompleter.emplace();
    const auto manager = make<OAssetManager>($o()->assetScaleFactor());
    manager->enqueue({"img/" + _name + ".png", "img/" + _name + ".xml"});
    manager->loadQueueAsync().then(
        this,
        [this, completer, manager] {
            // Every frame would be asked for in vain.
            if (!manager->getTextureAtlas(_name)) {
                completer.completeError(IoError(fmt::format("{}", fmt::join(manager->unloadable(), "\n"))));
                return;
            }
            _assets = manager;
            completer.complete(manager);
        },
        [completer](const Failure& error) { completer.completeError(error); });
}

void CountedAtlas::dispose(bool force) {
    if (!_assets && _release == AtlasRelease::ONLY_WHILE_LOADED) return;
    --_loadCount;
    if (_assets && (_loadCount <= 0 || force)) {
        _loadCount = 0;
        std::exchange(_assets, nullptr)->dispose();
        loadCompleter.reset();
    }
}

TexturePtr CountedAtlas::frame(std::string_view name) const {
    const TextureAtlasPtr atlas = _assets ? _assets->getTextureAtlas(_name) : nullptr;
    if (!atlas)
        throw IllegalOperationError(fmt::format("{} is asked for while the atlas {} is not loaded", name, _name));
    return atlas->requireTexture(name);
}

}  // namespace game
