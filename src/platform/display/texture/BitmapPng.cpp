/*
 * Reads and writes PNG through libpng by two routes. The general one hands the whole file to
 * libpng's simplified interface and gets straight RGBA at full size; `loadPng` builds on it, and
 * encoding uses the same interface. The pixel art one reads row by row, keeps one pixel for each
 * square of the grid and stops at the first square of mixed colour. It answers with nothing where
 * the general route throws, so a caller can still try that one.
 */
#include <cmath>
#include <csetjmp>
#include <cstring>
#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <png.h>

#include "platform/core/Error.h"
#include "platform/display/texture/Bitmap.h"

namespace platform {

namespace {

// Frees libpng's state on every way out, a throw included. libpng wants the structure zeroed and
// its version set before the first call.
struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

/// The row by row reader of libpng, over bytes in memory. Its errors jump back to where `png_jmpbuf` was set, so the
/// function that reads keeps no object with a destructor alive between that and the last call into libpng.
struct PngRowReader {
    // Either stays null when libpng could not create it. `info` is made only once `png` exists, so
    // testing `info` covers both.
    png_structp png = nullptr;
    png_infop info = nullptr;
    std::span<const std::uint8_t> bytes;
    // Stays at or below `bytes.size()`, so the subtraction in `readBytes` cannot wrap.
    std::size_t read = 0;

    explicit PngRowReader(std::span<const std::uint8_t> source) : bytes(source) {
        // Without an error handler of its own, libpng falls back on the one that jumps. The empty
        // function swallows warnings.
        png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, [](png_structp, png_const_charp) {});
        if (png) info = png_create_info_struct(png);
        if (info) png_set_read_fn(png, this, &PngRowReader::readBytes);
    }
    // libpng keeps the address of this object as its source, so it must stay where it was built.
    PngRowReader(const PngRowReader&) = delete;
    ~PngRowReader() { png_destroy_read_struct(&png, info ? &info : nullptr, nullptr); }

    static void readBytes(png_structp png, png_bytep target, png_size_t count) {
        auto* self = static_cast<PngRowReader*>(png_get_io_ptr(png));
        // `png_error` does not return, so the copy below stays within the bytes.
        if (count > self->bytes.size() - self->read) png_error(png, "cut short");
        std::memcpy(target, self->bytes.data() + self->read, count);
        self->read += count;
    }
};

/// Clear pixels look alike whatever colour they hold.
bool lookAlike(Bitmap::Pixel one, Bitmap::Pixel other) {
    return one == other || (one.alpha == 0 && other.alpha == 0);
}

// Rounds up, so a square cut off by the edge still counts: 33 pixels at zoom 2 give 17.
int squaresOver(int pixels, int zoom) {
    return (pixels + zoom - 1) / zoom;
}

}  // namespace

bool PixelArtGrid::isSound() const {
    return zoom >= 2 && cell > 0 && pitch >= cell && margin >= 0 && cell % zoom == 0 && pitch % zoom == 0;
}

auto Bitmap::decodePixelArtPng(std::span<const std::uint8_t> bytes, const PixelArtGrid& grid)
    -> std::optional<PixelArt> {
    // A sound grid keeps zero out of the divisions below, and the signature check needs eight
    // bytes to read.
    if (!grid.isSound() || bytes.size() < 8 || png_sig_cmp(bytes.data(), 0, 8) != 0) return std::nullopt;
    PngRowReader reader(bytes);
    if (!reader.info) return std::nullopt;
    // What outlives a jump back is made before it, and not itself changed after the last one is set.
    PixelArt art;
    std::vector<Pixel> row;
    bool isArt = false;
    if (setjmp(png_jmpbuf(reader.png))) return std::nullopt;

    png_structp png = reader.png;
    png_infop info = reader.info;
    png_read_info(png, info);
    const int width = static_cast<int>(png_get_image_width(png, info));
    const int height = static_cast<int>(png_get_image_height(png, info));
    const int type = png_get_color_type(png, info);
    double gamma = 0;
    // These keep to what `decodePng` makes of the file: the same pixels, or none at all.
    if (png_get_interlace_type(png, info) != PNG_INTERLACE_NONE || png_get_bit_depth(png, info) > 8 ||
        png_get_valid(png, info, PNG_INFO_iCCP) ||
        (png_get_gAMA(png, info, &gamma) && std::abs(gamma - 1 / 2.2) > 1e-3) || width > MAX_SIDE ||
        height > MAX_SIDE || width <= grid.margin || height <= grid.margin)
        return std::nullopt;
    // Palettes, low bit depths and transparency keys are expanded, grey becomes RGB, and opaque
    // alpha is added where the file has none. Each row thus comes out as four bytes a pixel, the
    // layout of `Pixel`.
    png_set_expand(png);
    if (!(type & PNG_COLOR_MASK_COLOR)) png_set_gray_to_rgb(png);
    if (!(type & PNG_COLOR_MASK_ALPHA) && !png_get_valid(png, info, PNG_INFO_tRNS))
        png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);
    // Must follow the conversions, as the row size asked for next is the one after them.
    png_read_update_info(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(width) * sizeof(Pixel)) return std::nullopt;

    art.width = width;
    art.height = height;
    art.pixels = Bitmap(squaresOver(width - grid.margin, grid.zoom), squaresOver(height - grid.margin, grid.zoom));
    row.resize(width);
    // From here on only the memory that they own changes.
    if (setjmp(png_jmpbuf(png))) return std::nullopt;
    isArt = true;
    for (int y = 0; y < height && isArt; ++y) {
        png_read_row(png, reinterpret_cast<png_bytep>(row.data()), nullptr);
        // libpng hands out rows in order, so those of the margin are read and dropped.
        if (y < grid.margin) continue;
        const int down = y - grid.margin;
        const bool isSquaresTop = down % grid.zoom == 0;
        // With cells of 32 pitched at 34, rows 32 and 33 are border and row 34 starts the next
        // cell.
        const bool isInCells = down % grid.pitch < grid.cell;
        for (int x = grid.margin; x < width; ++x) {
            const int across = x - grid.margin;
            // The top left pixel of a square is read first and sets its colour; the others are
            // compared with it, inside cells only. With margin 1 and zoom 2, column 5 is 4 across
            // and starts square 2, and column 6 is compared with it.
            Pixel& square = art.pixels.at(across / grid.zoom, down / grid.zoom);
            if (isSquaresTop && across % grid.zoom == 0) {
                square = row[x];
            } else if (isInCells && across % grid.pitch < grid.cell && !lookAlike(row[x], square)) {
                isArt = false;
                break;
            }
        }
    }
    if (!isArt) return std::nullopt;
    return art;
}

Bitmap Bitmap::decodePng(std::span<const std::uint8_t> bytes, std::string_view name) {
    const auto damaged = [name](std::string_view reason) {
        return FormatError(fmt::format("{}: not a sound PNG ({})", name, reason));
    };
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw damaged(image.message);
    // Known from the header, before memory for the pixels is taken.
    if (image.width > MAX_SIDE || image.height > MAX_SIDE)
        throw damaged(fmt::format("{} by {} pixels is too large", image.width, image.height));

    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr)) throw damaged(image.message);
    return bitmap;
}

Bitmap Bitmap::loadPng(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw IoError(fmt::format("{}: cannot be read", path.string()));
    const std::vector<std::uint8_t> bytes(std::istreambuf_iterator<char>(file), {});
    return decodePng(bytes, path.string());
}

std::vector<std::uint8_t> Bitmap::encodePng() const {
    PngImage image;
    image.width = _width;
    image.height = _height;
    image.format = PNG_FORMAT_RGBA;
    // An upper bound, so one call is enough; that call sets `size` to the bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, _pixels.data(), 0, nullptr))
        throw Error(fmt::format("A picture of {} by {} pixels cannot be encoded ({})", _width, _height, image.message));
    bytes.resize(size);
    return bytes;
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    // Encoded before the disk is touched, so a failure here leaves an existing file as it was.
    const std::vector<std::uint8_t> bytes = encodePng();
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    // A failed opening or write leaves the stream failed too, so this one test covers them all.
    if (!file.flush()) throw IoError(fmt::format("{}: cannot be written", path.string()));
}

}  // namespace platform
