#include <fstream>
#include <iterator>

#include <fmt/format.h>
#include <png.h>

#include "platform/core/Error.h"
#include "platform/display/texture/Bitmap.h"

namespace platform {

namespace {

struct PngImage : png_image {
    PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
    PngImage(const PngImage&) = delete;
    ~PngImage() { png_image_free(this); }
};

}  // namespace

Bitmap Bitmap::decodePng(std::span<const std::uint8_t> bytes, std::string_view name) {
    const auto damaged = [name](std::string_view reason) {
        return FormatError(fmt::format("{}: not a sound PNG ({})", name, reason));
    };
    PngImage image;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) throw damaged(image.message);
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
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::vector<std::uint8_t> bytes(size);
    if (!png_image_write_to_memory(&image, bytes.data(), &size, false, _pixels.data(), 0, nullptr))
        throw Error(fmt::format("A picture of {} by {} pixels cannot be encoded ({})", _width, _height, image.message));
    bytes.resize(size);
    return bytes;
}

void Bitmap::savePng(const std::filesystem::path& path) const {
    const std::vector<std::uint8_t> bytes = encodePng();
    if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file.write(reinterpret_cast<const char*>(bytes.data()), std::ssize(bytes));
    if (!file.flush()) throw IoError(fmt::format("{}: cannot be written", path.string()));
}

}  // namespace platform
