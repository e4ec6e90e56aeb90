/*
 * Loads a texture atlas once for all its holders and releases it when their count runs out. The
 * first `load` starts the work, and later ones get the same future until the release. That future
 * succeeds only after the atlas has been checked against the frames it is listed with. `_assets`
 * is set just before, so `frame` can serve from that moment until `dispose` lets the manager go.
 */
#include "game/assets/CountedAtlas.h"

#include <fmt/format.h>

#include <map>
#include <vector>

#include "orvel/assets/UnloadableFiles.h"
#include "orvel/core/Orvel.h"
#include "platform/core/Log.h"

namespace game {
namespace {

/// The frames that the atlas of that name is listed with, which its screens ask for.
const std::vector<std::string_view>& listedFrames(std::string_view atlas) {
    // Built once, from the same list as the atlas classes. The keys lose their prefix as the names
    // in AtlasClass do, so Atlas_component_new is found as "component_new"; `sizeof` counts the
    // closing zero of the literal, hence the - 1. The views point into string literals and stay
    // valid.
    static const std::map<std::string_view, std::vector<std::string_view>, std::less<>> FRAMES = {
#define ATLAS(name, release) \
    {                        \
        std::string_view(#name).substr(sizeof "Atlas_" - 1), {
#define FRAME(name) #name,
#define END_ATLAS \
    }             \
    }             \
    ,
#include "../../../content/art/atlases/atlases.def"
#undef ATLAS
#undef FRAME
#undef END_ATLAS
    };
    static const std::vector<std::string_view> NONE;
    const auto found = FRAMES.find(atlas);
    // An atlas that is not in the list has no frames to check, so it passes.
    return found == FRAMES.end() ? NONE : found->second;
}

std::string descriptionOf(std::string_view atlas) {
    return fmt::format("img/{}.xml", atlas);
}

}  // namespace

CountedAtlas::LoadFuture CountedAtlas::load(bool verbose) {
    ++_loadCount;
    // The completer, not `_assets`, tells whether a load has begun: a second holder that comes
    // while the files are still being read must not start another.
    if (!loadCompleter) {
        if (verbose) Log::debug("Loading the atlas {}", _name);
        startLoading();
    }
    return loadCompleter->future();
}

void CountedAtlas::startLoading() {
    // The callbacks hold their own copy of the completer, so they never reach into the optional
    // member, which `dispose` can empty.
    const auto completer = loadCompleter.emplace();
    const auto manager = make<OAssetManager>($o()->assetScaleFactor());
    manager->enqueue({"img/" + _name + ".png", "img/" + _name + ".xml"});
    manager->loadQueueAsync().then(
        this,
        [this, completer, manager] {
            // Every frame would be asked for in vain.
            const TextureAtlasPtr atlas = manager->getTextureAtlas(_name);
            if (!atlas) {
                completer.completeError(IoError(fmt::format("{}", fmt::join(manager->unloadable(), "\n"))));
                return;
            }
            // Another atlas's file, or one with a frame renamed: its screens would show nothing where it is.
            std::vector<std::string_view> missing;
            // Goes through the whole list before failing, so that one complaint names every
            // missing frame.
            for (const std::string_view frame : listedFrames(_name))
                if (!atlas->getTexture(frame)) missing.push_back(frame);
            if (!missing.empty()) {
                const std::string file = descriptionOf(_name);
                const std::string complaint =
                    fmt::format("{} could not be loaded: it has no frame {}", file, fmt::join(missing, ", "));
                Runtime::reportDefect(complaint);
                UnloadableFiles::current().report(file);
                completer.completeError(IoError(complaint));
                return;
            }
            // Set before the future completes, because whoever waits on it may ask for a frame at
            // once.
            _assets = manager;
            completer.complete(manager);
        },
        [completer](const Failure& error) { completer.completeError(error); });
}

void CountedAtlas::dispose(bool force) {
    // Without this return, a `dispose` during loading would lower the count under COMMON only in
    // name; with it, ONLY_WHILE_LOADED keeps the count as it was.
    if (!_assets && _release == AtlasRelease::ONLY_WHILE_LOADED) return;
    --_loadCount;
    // With two holders the first `dispose` takes the count from 2 to 1 and keeps the atlas, and
    // the second takes it to 0 and releases it. `force` releases it at 2 as well.
    if (_assets && (_loadCount <= 0 || force)) {
        _loadCount = 0;
        // The member is null before the manager is disposed of, so anything that asks in the
        // meantime finds the atlas unloaded.
        std::exchange(_assets, nullptr)->dispose();
        loadCompleter.reset();
    }
}

TexturePtr CountedAtlas::frame(std::string_view name) const {
    const TextureAtlasPtr atlas = _assets ? _assets->getTextureAtlas(_name) : nullptr;
    // Asking too early is a mistake in the calling code and throws, unlike a missing frame, which
    // is reported and drawn as a plain texture so that the screen can go on.
    if (!atlas)
        throw IllegalOperationError(fmt::format("{} is asked for while the atlas {} is not loaded", name, _name));
    if (TexturePtr frame = atlas->getTexture(name)) return frame;
    // A name from a table that the atlas lacks: its file is not the one that the game was made with.
    Runtime::reportDefect(fmt::format("{} has no frame \"{}\"", descriptionOf(_name), name));
    UnloadableFiles::current().report(descriptionOf(_name));
    return Texture::fromColor(1, 1, 0);
}

}  // namespace game
