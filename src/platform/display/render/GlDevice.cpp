/*
 * Draws lists of facets with OpenGL ES 3, either to the bound framebuffer or through an offscreen
 * target into a bitmap. Both ways lead to draw(), which regroups the batches, sends all vertices
 * at once, sets the projection and has drawBatches() issue the draw calls. A sheet becomes a
 * texture when a batch first needs it, and the texture is released in a later draw once the sheet
 * is gone. Colours are premultiplied from the vertex shader on. The GL context has to be current
 * throughout, including construction and destruction.
 */
#include "platform/display/render/GlDevice.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include <bit>
#include <cstring>

#include "platform/core/Error.h"
#include "platform/core/Log.h"
#include "platform/display/texture/TextureSheet.h"

namespace platform {

namespace {

// The fragment shaders do the least that they can: the game is often drawn by a software rasteriser.
constexpr const char* VERTEX_SHADER = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
uniform vec4 projection;
uniform vec2 texelSize;
out vec2 uv;
out vec4 tint;
void main() {
    gl_Position = vec4(position * projection.xy + projection.zw, 0.0, 1.0);
    uv = texel * texelSize;
    tint = vec4(color.rgb * color.a, color.a);
})";

constexpr const char* PLAIN_SHADER = R"(#version 300 es
precision highp float;
in vec4 tint;
out vec4 result;
void main() { result = tint; })";

constexpr const char* TEXTURED_SHADER = R"(#version 300 es
precision highp float;
uniform sampler2D sheet;
in vec2 uv;
in vec4 tint;
out vec4 result;
void main() { result = texture(sheet, uv) * tint; })";

// Two triangles over the corners top left, top right, bottom left and bottom right; they share the
// diagonal from 1 to 2.
constexpr std::array<GLuint, 6> FACET_INDICES{0, 1, 2, 1, 3, 2};

/// What a program in the cache begins with: the driver that made it and its sources. A program from another driver,
/// or from other sources, is compiled anew.
std::string programOrigin(const char* fragmentSource) {
    const auto text = [](GLenum name) { return reinterpret_cast<const char*>(glGetString(name)); };
    return fmt::format("{}\n{}\n{}\n{}\n", text(GL_RENDERER), text(GL_VERSION), VERTEX_SHADER, fragmentSource);
}

/// Named by its origin, so that the programs of two drivers, such as two graphics cards', can be kept side by side.
FilePath programFile(const FilePath& cache, std::string_view origin) {
    // Two origins with the same hash would merely replace each other's file, as loadProgram()
    // compares the whole origin.
    return cache / fmt::format("{:016x}.program", std::hash<std::string_view>()(origin));
}

/// A kept program is its origin, the driver's format for it and the driver's bytes. False when there is none that
/// fits or the driver refuses it, as after an update of its own.
bool loadProgram(GLuint program, const FilePath& file, std::string_view origin) {
    Bytes kept;
    try {
        if (!Files::exists(file)) return false;
        kept = Files::read(file);
    } catch (const Error& error) {
        Log::warning("{}", error.what());
        return false;
    }
    const std::size_t head = origin.size() + sizeof(GLenum);
    if (kept.size() <= head || asText(ByteView(kept).first(origin.size())) != origin) return false;
    GLenum format = 0;
    std::memcpy(&format, kept.data() + origin.size(), sizeof(format));
    glProgramBinary(program, format, kept.data() + head, static_cast<GLsizei>(kept.size() - head));
    GLint isLinked = GL_FALSE;
    // The driver reports a refused binary through the link status, after which link() compiles
    // into the same program object.
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    return isLinked;
}

/// Does nothing where the driver gives no program out or the file cannot be written: the game then compiles as before.
void keepProgram(GLuint program, const FilePath& file, std::string_view origin) {
    GLint length = 0;
    glGetProgramiv(program, GL_PROGRAM_BINARY_LENGTH, &length);
    if (length <= 0) return;
    const std::size_t head = origin.size() + sizeof(GLenum);
    Bytes kept(head + length);
    std::memcpy(kept.data(), origin.data(), origin.size());
    GLenum format = 0;
    GLsizei written = 0;
    glGetProgramBinary(program, length, &written, &format, kept.data() + head);
    if (written <= 0) return;
    std::memcpy(kept.data() + origin.size(), &format, sizeof(format));
    // The driver may write less than it announced, and loadProgram() hands on everything after the
    // head.
    kept.resize(head + written);
    try {
        Files::replace(file, kept);
    } catch (const Error& error) {
        Log::warning("{}", error.what());
    }
}

void attachShader(GLuint program, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);
}

void compileProgram(GLuint program, const char* fragmentSource, bool isKept) {
    attachShader(program, GL_VERTEX_SHADER, VERTEX_SHADER);
    attachShader(program, GL_FRAGMENT_SHADER, fragmentSource);
    // The hint has to be set before linking to have an effect on it.
    if (isKept) glProgramParameteri(program, GL_PROGRAM_BINARY_RETRIEVABLE_HINT, GL_TRUE);
    glLinkProgram(program);
    GLint isLinked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &isLinked);
    if (!isLinked) {
        std::array<char, 512> log{};
        glGetProgramInfoLog(program, log.size(), nullptr, log.data());
        throw Error(fmt::format("The graphics driver does not offer OpenGL ES 3. {}", log.data()));
    }
}

const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

void describeAttribute(GLuint location, GLint count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Bytes are normalised, so a colour channel of 255 reaches the shader as 1.0. The attribute
    // reads from the buffer that is bound to GL_ARRAY_BUFFER at this call.
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(DrawList::Vertex), bufferOffset(offset));
}

/// For premultiplied colours.
void useBlendMode(BlendMode mode) {
    const auto use = [](GLenum source, GLenum target) {
        // Alpha adds up alike in every mode, whatever the colours do: half over half gives 0.5 +
        // 0.5 * 0.5 = 0.75.
        glBlendFuncSeparate(source, target, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    };
    switch (mode) {
        case BlendMode::AUTO:
        case BlendMode::NORMAL: return use(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        case BlendMode::ADD: return use(GL_ONE, GL_ONE);
        case BlendMode::SCREEN: return use(GL_ONE, GL_ONE_MINUS_SRC_COLOR);
        case BlendMode::MULTIPLY: return use(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA);
    }
}

/// Sets the scissor to an area given from the top left of a picture of that height.
void scissor(const Rectangle& area, int height, bool isTopRowFirst) {
    // GL counts rows from 0, which is the bottom of a surface: in a height of 100, an area at y 10
    // that is 20 high starts at 100 - 30 = 70.
    glScissor(area.x, isTopRowFirst ? area.y : height - area.bottom(), area.width, area.height);
}

/// All of the picture, or only the area when there is one.
void clearTo(std::uint32_t argb, const std::optional<Rectangle>& area, int height, bool isTopRowFirst) {
    const Bitmap::Pixel color = Bitmap::Pixel::fromArgb(argb);
    // glClear() heeds the scissor, so the test has to be off to clear a whole picture;
    // drawBatches() turns it on again.
    if (area) {
        glEnable(GL_SCISSOR_TEST);
        scissor(*area, height, isTopRowFirst);
    } else {
        glDisable(GL_SCISSOR_TEST);
    }
    glClearColor(color.red / 255.f, color.green / 255.f, color.blue / 255.f, color.alpha / 255.f);
    glClear(GL_COLOR_BUFFER_BIT);
}

/// Where drawing goes for as long as this lives.
class OffscreenTarget {
public:
    OffscreenTarget(int width, int height) {
        // The framebuffer in use need not be 0, so it is asked for here and bound again at the
        // end.
        glGetIntegerv(GL_FRAMEBUFFER_BINDING, &_formerFramebuffer);
        glGenRenderbuffers(1, &_pixels);
        glBindRenderbuffer(GL_RENDERBUFFER, _pixels);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
        glGenFramebuffers(1, &_framebuffer);
        glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, _pixels);
    }
    OffscreenTarget(const OffscreenTarget&) = delete;
    ~OffscreenTarget() {
        glBindFramebuffer(GL_FRAMEBUFFER, _formerFramebuffer);
        glDeleteFramebuffers(1, &_framebuffer);
        glDeleteRenderbuffers(1, &_pixels);
    }

private:
    GLint _formerFramebuffer = 0;
    GLuint _framebuffer = 0;
    GLuint _pixels = 0;
};

}  // namespace

// The textured program is linked at once, so a driver that cannot compile it makes the constructor
// throw. link() reads _programCache, which must therefore be initialised before _textured.
GlDevice::GlDevice(bool dropsUploadedPixels, FilePath programCache)
    : _programCache(std::move(programCache)),
      _textured(link(TEXTURED_SHADER)),
      _dropsUploadedPixels(dropsUploadedPixels) {
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);  // Rows of coverage are as long as the sheet is wide.
    glGenVertexArrays(1, &_vertexArray);
    glGenBuffers(1, &_vertexBuffer);
    glGenBuffers(1, &_indexBuffer);
    // The vertex array remembers the index buffer and the attributes set while it is bound, so
    // sendFacets() gets them back by binding it.
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer);
    describeAttribute(0, 2, GL_FLOAT, offsetof(DrawList::Vertex, x));
    describeAttribute(1, 2, GL_FLOAT, offsetof(DrawList::Vertex, u));
    describeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(DrawList::Vertex, color));
}

GlDevice::~GlDevice() {
    for (const auto& [sheet, upload] : _uploads) glDeleteTextures(1, &upload.texture);
    glDeleteBuffers(1, &_indexBuffer);
    glDeleteBuffers(1, &_vertexBuffer);
    glDeleteVertexArrays(1, &_vertexArray);
    for (const auto& program : {_plain, _textured})
        if (program) glDeleteProgram(program->handle);
}

// Links the program at its first use. One linked in the middle of a picture has missed the
// projection that draw() gave to the others, so it gets it here, and is made current for that, as
// glUniform4f() writes to the current program. One that exists already is not made current: the
// caller does that.
const GlDevice::Program& GlDevice::use(std::optional<Program>& program, const char* fragmentSource) {
    if (!program) {
        program = link(fragmentSource);
        // Both programs are linked now, and the driver may let go of what compiling them took: several MB under a
        // software driver, for its built-in functions.
        if (_plain && _textured) glReleaseShaderCompiler();
        glUseProgram(program->handle);
        glUniform4f(program->projection, _projection[0], _projection[1], _projection[2], _projection[3]);
    }
    return *program;
}

// An empty cache path turns keeping off: the program is then just compiled. Otherwise a kept
// binary is tried first, and a fresh compile replaces a file that did not fit.
GlDevice::Program GlDevice::link(const char* fragmentSource) const {
    const GLuint program = glCreateProgram();
    const std::string origin = _programCache.empty() ? "" : programOrigin(fragmentSource);
    const FilePath file = _programCache.empty() ? "" : programFile(_programCache, origin);
    if (file.empty() || !loadProgram(program, file, origin)) {
        compileProgram(program, fragmentSource, !file.empty());
        if (!file.empty()) keepProgram(program, file, origin);
    }
    return {program, glGetUniformLocation(program, "projection"), glGetUniformLocation(program, "texelSize")};
}

void GlDevice::drawToSurface(const DrawList& list, std::uint32_t background,
                             const std::optional<std::vector<Rectangle>>& areas) {
    draw(list, background, false, areas);
}

Bitmap GlDevice::drawToBitmap(const DrawList& list, std::uint32_t background) {
    Bitmap picture(list.width, list.height);
    if (picture.pixels().empty()) return picture;
    const OffscreenTarget target(list.width, list.height);
    // glReadPixels() starts with row 0 of the framebuffer, so the top row is drawn there. The
    // pixels must be read while `target` lives, as its end binds the former framebuffer.
    draw(list, background, true, std::nullopt);
    glReadPixels(0, 0, list.width, list.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels().data());
    picture.unpremultiply();
    return picture;
}

void GlDevice::draw(const DrawList& list, std::uint32_t background, bool isTopRowFirst,
                    const std::optional<std::vector<Rectangle>>& areas) {
    releaseUnusedSheets();
    regroupBatches(list, _grouped);
    glViewport(0, 0, list.width, list.height);
    sendFacets(_grouped);
    const float down = isTopRowFirst ? 1 : -1;
    // Scale and offset from pixels to GL's range of -1 to 1. With a width of 200, x 0 goes to -1
    // and x 200 to 200 * 0.01 - 1 = 1; y 0 goes to 1, the top, on a surface and to -1 when the top
    // row comes first.
    _projection = {2.f / static_cast<float>(list.width), down * 2 / static_cast<float>(list.height), -1, -down};
    for (const auto& program : {_plain, _textured}) {
        if (!program) continue;
        glUseProgram(program->handle);
        glUniform4f(program->projection, _projection[0], _projection[1], _projection[2], _projection[3]);
    }

    glEnable(GL_BLEND);
    if (!areas) {
        clearTo(background, std::nullopt, list.height, isTopRowFirst);
        drawBatches(_grouped, isTopRowFirst, std::nullopt, {});
        return;
    }
    // Each area is drawn afresh from the background up, so where two overlap the second gives the same pixels again.
    const std::vector<Rectangle> bounds = pixelsOfBatches(_grouped);
    for (const Rectangle& area : *areas) {
        clearTo(background, area, list.height, isTopRowFirst);
        drawBatches(_grouped, isTopRowFirst, area, bounds);
    }
}

void GlDevice::drawBatches(const DrawList& list, bool isTopRowFirst, const std::optional<Rectangle>& area,
                           const std::vector<Rectangle>& bounds) {
    glEnable(GL_SCISSOR_TEST);
    std::size_t firstFacet = 0;
    for (std::size_t index = 0; index < list.batches.size(); ++index) {
        const DrawList::Batch& batch = list.batches[index];
        const Rectangle clip = area ? batch.clip.intersection(*area) : batch.clip;
        // A software driver keeps memory for each change of settings or scissor until the frame is drawn: a batch
        // that leaves the area alone is not drawn at all.
        if (area && (clip.isEmpty() || !bounds[index].intersects(*area))) {
            // The facets of a skipped batch still lie in the buffers, so the count must move past
            // them or later batches would draw the wrong ones.
            firstFacet += batch.facetCount;
            continue;
        }
        // The program comes before the sheet, as bindSheet() sets texelSize in the current
        // program.
        glUseProgram((batch.sheet ? use(_textured, TEXTURED_SHADER) : use(_plain, PLAIN_SHADER)).handle);
        if (batch.sheet) bindSheet(batch.sheet, batch.isSmooth);
        useBlendMode(batch.blendMode);
        scissor(clip, list.height, isTopRowFirst);
        // The offset is in bytes: a batch that begins with facet 3 starts at 3 * 6 * 4 = 72.
        glDrawElements(GL_TRIANGLES, batch.facetCount * FACET_INDICES.size(), GL_UNSIGNED_INT,
                       bufferOffset(firstFacet * sizeof(FACET_INDICES)));
        firstFacet += batch.facetCount;
    }
}

void GlDevice::sendFacets(const DrawList& list) {
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, std::span(list.facets).size_bytes(), list.facets.data(), GL_STREAM_DRAW);
    if (list.facets.size() <= _indexedFacets) return;

    // Indices depend only on a facet's number, so they are written again only when a list outgrows
    // them, and then with room to spare: 5 facets make indices for 8. Facet 2 gets 8, 9, 10, 9,
    // 11, 10.
    _indexedFacets = std::bit_ceil(list.facets.size());
    std::vector<GLuint> indices;
    for (GLuint facet = 0; facet < _indexedFacets; ++facet)
        for (const GLuint corner : FACET_INDICES) indices.push_back(facet * 4 + corner);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::span(indices).size_bytes(), indices.data(), GL_STATIC_DRAW);
}

// Binds the sheet's texture, making it or bringing it up to date on the way. The textured program
// must be linked and current by then.
void GlDevice::bindSheet(const std::shared_ptr<const TextureSheet>& sheet, bool isSmooth) {
    const auto [entry, isNew] = _uploads.try_emplace(sheet);
    Upload& uploaded = entry->second;
    if (isNew) glGenTextures(1, &uploaded.texture);
    glBindTexture(GL_TEXTURE_2D, uploaded.texture);

    if (isNew) {
        // A first upload needs the whole sheet, which is no longer there once a device has dropped
        // the pixels after its own upload.
        if (!sheet->hasPixels()) throw IllegalOperationError("Another renderer has taken the sheet's pixels");
        upload(*sheet);
        for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
            glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
        if (sheet->isCoverage()) {
            // Sampled as premultiplied white: the coverage in every channel.
            for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
                glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
        }
        if (_dropsUploadedPixels) sheet->dropPixels();
    } else if (uploaded.revision != sheet->revision()) {
        // Sends only the areas written since the last upload, as rows of one byte per pixel; the
        // unpack alignment set in the constructor allows rows of any length.
        sheet->forEachWriteSince(uploaded.revision, [](const Rectangle& area, const std::uint8_t* rows) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(area.x), static_cast<GLint>(area.y),
                            static_cast<GLsizei>(area.width), static_cast<GLsizei>(area.height), GL_RED,
                            GL_UNSIGNED_BYTE, rows);
        });
        if (_dropsUploadedPixels) sheet->dropPixels();
    }
    uploaded.revision = sheet->revision();

    // The filter belongs to the texture and not to the draw call, so it is set at each bind:
    // batches of one sheet may differ in smoothing.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, isSmooth ? GL_LINEAR : GL_NEAREST);
    // Vertices give places in pixels of the sheet: with a width of 256, u 64 becomes 0.25.
    glUniform2f(_textured->texelSize, 1.f / sheet->width(), 1.f / sheet->height());
}

void GlDevice::upload(const TextureSheet& sheet) {
    const bool isCoverage = sheet.isCoverage();
    const void* pixels = isCoverage ? static_cast<const void*>(sheet.coverage().data())
                                    : static_cast<const void*>(sheet.premultipliedPixels().pixels().data());
    glTexImage2D(GL_TEXTURE_2D, 0, isCoverage ? GL_R8 : GL_RGBA8, sheet.width(), sheet.height(), 0,
                 isCoverage ? GL_RED : GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

void GlDevice::releaseUnusedSheets() {
    std::erase_if(_uploads, [](const auto& entry) {
        // Erasing the entry loses the texture's handle, so the texture is deleted first.
        if (entry.first.expired()) glDeleteTextures(1, &entry.second.texture);
        return entry.first.expired();
    });
}

}  // namespace platform
