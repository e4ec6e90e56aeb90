#pragma once

#include <harfbuzz/hb-ft.h>
#include <harfbuzz/hb.h>

namespace platform {

/// HarfBuzz's functions, from the library loaded when the first emoji or run of a script's letters (Script) is shaped
/// rather than with the program: it brings GLib and two more libraries, whose start would cost every launch memory and
/// time for what most texts never draw.
struct HarfBuzz {
    decltype(&hb_ft_face_create_referenced) ft_face_create_referenced;
    decltype(&hb_face_destroy) face_destroy;
    decltype(&hb_face_get_upem) face_get_upem;
    decltype(&hb_font_create) font_create;
    decltype(&hb_font_destroy) font_destroy;
    decltype(&hb_font_get_face) font_get_face;
    decltype(&hb_font_set_scale) font_set_scale;
    decltype(&hb_buffer_create) buffer_create;
    decltype(&hb_buffer_destroy) buffer_destroy;
    decltype(&hb_buffer_add_utf32) buffer_add_utf32;
    decltype(&hb_buffer_set_direction) buffer_set_direction;
    decltype(&hb_buffer_set_script) buffer_set_script;
    decltype(&hb_buffer_set_cluster_level) buffer_set_cluster_level;
    decltype(&hb_buffer_set_flags) buffer_set_flags;
    decltype(&hb_buffer_get_glyph_infos) buffer_get_glyph_infos;
    decltype(&hb_buffer_get_glyph_positions) buffer_get_glyph_positions;
    decltype(&hb_shape) shape;
    decltype(&hb_unicode_funcs_get_default) unicode_funcs_get_default;
    decltype(&hb_unicode_compose) unicode_compose;
};

/// Loads the library at the first call. Throws a plain message when it is missing.
const HarfBuzz& harfBuzz();

}  // namespace platform
