#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

#include "platform/display/render/DrawList.h"
#include "platform/io/Files.h"

namespace platform {

/// Runs draw lists on the current OpenGL ES 3 context, and owns what that takes.
class GlDevice {
public:
    /// With `dropsUploadedPixels`, a sheet lets go of its pixels once they have been uploaded. With a `programCache`
    /// directory, the shader programs are kept there as the driver links them, and later loaded from there.
    explicit GlDevice(bool dropsUploadedPixels = false, FilePath programCache = {});
    GlDevice(const GlDevice&) = delete;
    ~GlDevice();

    /// The background is 0xAARRGGBB, premultiplied. With `areas` of pixels, only those are drawn, and the rest of the
    /// surface is left as it was.
    void drawToSurface(const DrawList& list, std::uint32_t background,
                       const std::optional<std::vector<Rectangle>>& areas = std::nullopt);
    Bitmap drawToBitmap(const DrawList& list, std::uint32_t background);

private:
    using Handle = unsigned;

    struct Program {
        Handle handle = 0;
        int projection = -1;
        int texelSize = -1;
    };
    struct Upload {
        Handle texture = 0;
        int revision = 0;
    };

    /// Loads the program from the cache when it holds one that this driver made from these sources, and otherwise
    /// compiles it and keeps it there: under a software driver, compiling is a fifth of the work before the first
    /// picture.
    Program link(const char* fragmentSource) const;
    /// Links the program at its first use: a splash screen needs only the textured one, which is linked at once, so
    /// that its failure shows there.
    const Program& use(std::optional<Program>& program, const char* fragmentSource);
    /// All of the picture, or only the areas when there are some.
    void draw(const DrawList& list, std::uint32_t background, bool isTopRowFirst,
              const std::optional<std::vector<Rectangle>>& areas);
    /// Within the area alone, when there is one, where `bounds` holds the pixels of each batch.
    void drawBatches(const DrawList& list, bool isTopRowFirst, const std::optional<Rectangle>& area,
                     const std::vector<Rectangle>& bounds);
    void sendFacets(const DrawList& list);
    void bindSheet(const std::shared_ptr<const TextureSheet>& sheet, bool isSmooth);
    /// The whole sheet into the bound texture, allocating it.
    static void upload(const TextureSheet& sheet);
    void releaseUnusedSheets();

    FilePath _programCache;
    std::optional<Program> _plain;
    std::optional<Program> _textured;
    /// Of the list being drawn.
    std::array<float, 4> _projection{};
    Handle _vertexArray = 0;
    Handle _vertexBuffer = 0;
    Handle _indexBuffer = 0;
    std::size_t _indexedFacets = 0;
    /// The list being drawn, regrouped; kept for its memory.
    DrawList _grouped;
    bool _dropsUploadedPixels;
    std::map<std::weak_ptr<const TextureSheet>, Upload, std::owner_less<>> _uploads;
};

}  // namespace platform
