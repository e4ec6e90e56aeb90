#include "platform/text/HarfBuzz.h"

#include <dlfcn.h>
#include <fmt/format.h>

#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr const char* LIBRARY = "libharfbuzz.so.0";

HarfBuzz load() {
    // Its libraries stay out of the global scope, where the graphics driver's symbols are looked for.
    void* library = dlopen(LIBRARY, RTLD_NOW | RTLD_LOCAL);
    if (!library) throw Error(fmt::format("The game needs {} to draw emoji: {}", LIBRARY, dlerror()));
    const auto find = [&]<class Function>(Function& function, const char* name) {
        function = reinterpret_cast<Function>(dlsym(library, name));
        if (!function) throw Error(fmt::format("{} lacks {}: it is older than the game needs", LIBRARY, name));
    };
    HarfBuzz hb{};
    find(hb.ft_face_create_referenced, "hb_ft_face_create_referenced");
    find(hb.face_destroy, "hb_face_destroy");
    find(hb.face_get_upem, "hb_face_get_upem");
    find(hb.font_create, "hb_font_create");
    find(hb.font_destroy, "hb_font_destroy");
    find(hb.font_get_face, "hb_font_get_face");
    find(hb.font_set_scale, "hb_font_set_scale");
    find(hb.buffer_create, "hb_buffer_create");
    find(hb.buffer_destroy, "hb_buffer_destroy");
    find(hb.buffer_add_utf32, "hb_buffer_add_utf32");
    find(hb.buffer_set_direction, "hb_buffer_set_direction");
    find(hb.buffer_set_script, "hb_buffer_set_script");
    find(hb.buffer_set_cluster_level, "hb_buffer_set_cluster_level");
    find(hb.buffer_set_flags, "hb_buffer_set_flags");
    find(hb.buffer_get_glyph_infos, "hb_buffer_get_glyph_infos");
    find(hb.buffer_get_glyph_positions, "hb_buffer_get_glyph_positions");
    find(hb.shape, "hb_shape");
    return hb;
}

}  // namespace

const HarfBuzz& harfBuzz() {
    static const HarfBuzz loaded = load();
    return loaded;
}

}  // namespace platform
