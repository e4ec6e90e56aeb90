#pragma once

#include "kestrun/Prelude.h"
#include "orvel/async/Future.h"
#include "platform/display/texture/Texture.h"

namespace orvel {
class OAssetManager;
}

namespace kestrun {

/// The kit's own pictures, one getter a frame. Loads are not counted: one `dispose` releases the atlas.
class Atlas_kestrun {
public:
    Atlas_kestrun() = delete;

    /// Every caller shares one load, which fails, naming the files, when the atlas could not be loaded.
    static Future<Ref<OAssetManager>> load();
    static void dispose();
    /// Null until the load has completed.
    static OAssetManager* assets();

#define FRAME(name) \
    static TexturePtr name() { return frame(#name); }
#define ATLAS(name)
#define END_ATLAS
#include "../../../content/art/atlases/kestrun.def"
#undef END_ATLAS
#undef ATLAS
#undef FRAME

private:
    static TexturePtr frame(std::string_view name);
};

}  // namespace kestrun
