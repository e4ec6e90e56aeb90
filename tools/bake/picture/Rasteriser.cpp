/*
 * Renders SVG text with librsvg onto a Cairo surface that lies over a plain vector, then converts
 * the result into a bitmap. The C libraries' objects are held by unique pointers, so they are
 * released on errors too. Cairo stores colours premultiplied by alpha, and the bitmap gets them
 * with that undone.
 */
#include "bake/picture/Rasteriser.h"

#include <librsvg/rsvg.h>

#include <memory>

namespace bake {
namespace {

template <typename Handle, typename Release>
auto owning(Handle* handle, Release release) {
    return std::unique_ptr<Handle, Release>(handle, release);
}

[[noreturn]] void throwSvgError(GError* error, const Place& place) {
    // Owned first, so that unwinding frees the error after its message has been read.
    const auto owned = owning(error, g_error_free);
    throw ContentError(place, "{}", owned->message);
}

}  // namespace

Bitmap rasteriseSvg(std::string_view document, int width, int height, const Place& place) {
    GError* error = nullptr;
    const auto* bytes = reinterpret_cast<const guint8*>(document.data());
    const auto svg = owning(rsvg_handle_new_from_data(bytes, document.size(), &error), g_object_unref);
    if (!svg) {
        throwSvgError(error, place);
    }

    Bitmap bitmap(width, height);
    // Starts out all zero, which is transparent. It is declared before the surface and the context
    // that draw into it, so it outlives both.
    std::vector<std::uint32_t> premultiplied(bitmap.pixels().size());
    auto* canvas = reinterpret_cast<unsigned char*>(premultiplied.data());
    const auto surface =
        owning(cairo_image_surface_create_for_data(canvas, CAIRO_FORMAT_ARGB32, width, height, width * 4),
               cairo_surface_destroy);
    const auto context = owning(cairo_create(surface.get()), cairo_destroy);
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(svg.get(), context.get(), &viewport, &error)) {
        throwSvgError(error, place);
    }
    // Cairo may hold drawing back; the vector is complete only after this.
    cairo_surface_flush(surface.get());

    std::ranges::transform(premultiplied, bitmap.pixels().begin(),
                           [](std::uint32_t argb) { return Bitmap::Pixel::fromArgb(argb).unpremultiplied(); });
    return bitmap;
}

}  // namespace bake

/// The SVG library sets Fontconfig up, which never frees what it has parsed of its configuration.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig\n";
}
