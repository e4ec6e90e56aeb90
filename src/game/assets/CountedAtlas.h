#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "game/model/Prelude.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

enum class AtlasRelease {
    /// Every `dispose` counts, even one that comes before the load has ended.
    COMMON,
    /// A `dispose` of the unloaded atlas is ignored.
    ONLY_WHILE_LOADED,
};

/// One texture atlas of img/, loaded for as long as somebody holds it.
class CountedAtlas : public Owner {
public:
    using LoadFuture = Future<Ref<OAssetManager>>;

    CountedAtlas(std::string name, AtlasRelease release) : _name(std::move(name)), _release(release) {}

    /// Counts one more holder. All holders share one load and its future, which fails, naming the files, when the
    /// atlas could not be loaded.
    LoadFuture load(bool verbose);
    /// One holder lets go; `force` releases the atlas whatever the count.
    void dispose(bool force);

    /// Null while the atlas is not loaded.
    OAssetManager* assets() const { return _assets.get(); }
    /// Throws while the atlas is not loaded.
    TexturePtr frame(std::string_view name) const;

    /// Set from the first `load` until the release.
    std::optional<Completer<Ref<OAssetManager>>> loadCompleter;

private:
    void startLoading();

    std::string _name;
    AtlasRelease _release;
    Ref<OAssetManager> _assets;
    int _loadCount = 0;
};

}  // namespace game
