/*
 * Looks up HarfBuzz's functions by name in a library opened at run time and gathers them in one
 * table, which every caller of harfBuzz() shares.
 */
#include "platform/text/HarfBuzz.h"

#include "platform/core/LateLibrary.h"

namespace platform {
namespace {

HarfBuzz load() {
    const LateLibrary library("libharfbuzz.so.0", "to draw emoji and the letters of some scripts");
    // Every pointer starts null, and a function added to the struct stays null until it gets a
    // line of its own here.
    HarfBuzz hb{};
    library.find(hb.ft_face_create_referenced, "hb_ft_face_create_referenced");
    library.find(hb.face_destroy, "hb_face_destroy");
    library.find(hb.face_get_upem, "hb_face_get_upem");
    library.find(hb.font_create, "hb_font_create");
    library.find(hb.font_destroy, "hb_font_destroy");
    library.find(hb.font_get_face, "hb_font_get_face");
    library.find(hb.font_set_scale, "hb_font_set_scale");
    library.find(hb.buffer_create, "hb_buffer_create");
    library.find(hb.buffer_destroy, "hb_buffer_destroy");
    library.find(hb.buffer_add_utf32, "hb_buffer_add_utf32");
    library.find(hb.buffer_set_direction, "hb_buffer_set_direction");
    library.find(hb.buffer_set_script, "hb_buffer_set_script");
    library.find(hb.buffer_set_cluster_level, "hb_buffer_set_cluster_level");
    library.find(hb.buffer_set_flags, "hb_buffer_set_flags");
    library.find(hb.buffer_get_glyph_infos, "hb_buffer_get_glyph_infos");
    library.find(hb.buffer_get_glyph_positions, "hb_buffer_get_glyph_positions");
    library.find(hb.shape, "hb_shape");
    library.find(hb.unicode_funcs_get_default, "hb_unicode_funcs_get_default");
    library.find(hb.unicode_compose, "hb_unicode_compose");
    return hb;
}

}  // namespace

const HarfBuzz& harfBuzz() {
    // A local static is initialised once, even when threads call together. Should load() throw, it
    // stays uninitialised and the next call tries again.
    static const HarfBuzz loaded = load();
    return loaded;
}

}  // namespace platform
