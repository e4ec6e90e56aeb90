#pragma once

#include "game/assets/CountedAtlas.h"

namespace game {

/// What every atlas class offers beside its frames; see CountedAtlas.
template <class Atlas, AtlasRelease RELEASE>
class AtlasClass {
public:
    AtlasClass() = delete;

    static CountedAtlas::LoadFuture load(bool verbose = false) { return counted().load(verbose); }
    static void dispose(bool force = false) { counted().dispose(force); }
    static OAssetManager* assets() { return counted().assets(); }
    static const auto& loadCompleter() { return counted().loadCompleter; }
    /// For a frame whose name comes from a table.
    static TexturePtr frame(std::string_view name) { return counted().frame(name); }

    /// The run's atlas, for code that picks one of several.
    static CountedAtlas& counted() { return single<Instance>(); }

private:
    struct Instance : CountedAtlas {
        Instance() : CountedAtlas(std::string(Atlas::CLASS_NAME.substr(sizeof "Atlas_" - 1)), RELEASE) {}
    };
};

// One class an atlas and one getter a frame, such as Atlas_component_new::icon_gold0000(), from the list that the baker
// packs the atlases by: a frame that nobody has drawn fails the bake, and one that is not listed does not compile.
#define ATLAS(name, release)                                \
    struct name : AtlasClass<name, AtlasRelease::release> { \
        static constexpr std::string_view CLASS_NAME = #name;
#define FRAME(name)            \
    static TexturePtr name() { \
        return frame(#name);   \
    }
#define END_ATLAS \
    }             \
    ;
#include "../../../content/art/atlases/atlases.def"
#undef ATLAS
#undef FRAME
#undef END_ATLAS

}  // namespace game
