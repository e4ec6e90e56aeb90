#include "platform/text/Typefaces.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <vector>

#include <fcntl.h>
#include <fmt/format.h>
#include <freetype/freetype.h>
#include <freetype/ftadvanc.h>
#include <freetype/ftoutln.h>
#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/Runtime.h"
#include "platform/text/HarfBuzz.h"
#include "platform/text/Scripts.h"

namespace platform {

namespace {

constexpr std::string_view FONT_FOLDER = "/usr/share/fonts/";

/// In order of preference; the files are by weight. The last two hold every ideograph of the extensions beyond
/// the basic plane, that names may be typed in; being large, they are opened only when a character falls through to
/// them.
constexpr std::array<std::array<std::string_view, 3>, 5> TYPEFACE_FILES{{
    {"opentype/mplus/Mplus1Code-Regular.otf", "opentype/mplus/Mplus1Code-Medium.otf",
     "opentype/mplus/Mplus1Code-Bold.otf"},
    {"opentype/noto/NotoSansCJK-Regular.ttc", "opentype/noto/NotoSansCJK-Regular.ttc",
     "opentype/noto/NotoSansCJK-Bold.ttc"},
    {"truetype/ancient-scripts/Symbola_hint.ttf", "truetype/ancient-scripts/Symbola_hint.ttf",
     "truetype/ancient-scripts/Symbola_hint.ttf"},
    {"truetype/hanazono/HanaMinA.ttf", "truetype/hanazono/HanaMinA.ttf", "truetype/hanazono/HanaMinA.ttf"},
    {"truetype/hanazono/HanaMinB.ttf", "truetype/hanazono/HanaMinB.ttf", "truetype/hanazono/HanaMinB.ttf"},
}};

/// Pictures in colour, in one size of 109 pixels to the em; opened only for a text that holds an emoji.
constexpr std::string_view EMOJI_FILE = "truetype/noto/NotoColorEmoji.ttf";

/// Japanese sets these at full width and in the middle of the line, as the second typeface does and the first does not.
constexpr std::u32string_view FULL_WIDTH_SIGNS = U"…‥―×÷±";

/// Light strokes on dark panels look thinner than they are; this lifts their half-covered pixels a little.
constexpr double COVERAGE_GAMMA = 0.85;

FT_Pos toFixedPoint(double pixels) {
    return std::lround(pixels * 64);
}

Bitmap coverageOf(const FT_Bitmap& source) {
    // Every coverage byte's alpha, worked out once rather than for each pixel of each glyph.
    static const auto LIFTED = [] {
        std::array<std::uint8_t, 256> table{};
        for (std::size_t coverage = 0; coverage < table.size(); ++coverage) {
            table[coverage] = static_cast<std::uint8_t>(
                std::lround(std::pow(static_cast<double>(coverage) / 255.0, COVERAGE_GAMMA) * 255));
        }
        return table;
    }();
    Bitmap pixels(static_cast<int>(source.width), static_cast<int>(source.rows), 0x00FFFFFF);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) pixels.at(x, y).alpha = LIFTED[source.buffer[y * source.pitch + x]];
    }
    return pixels;
}

/// The colour picture, its premultiplied BGRA averaged over each pixel's footprint: shrunk eight times or more,
/// sampling only the nearest pixels would lose its fine lines. `factor` is at most 1.
Bitmap shrunk(const FT_Bitmap& source, double factor) {
    const int sourceWidth = static_cast<int>(source.width);
    const int sourceHeight = static_cast<int>(source.rows);
    const int width = std::max(1, static_cast<int>(std::ceil(sourceWidth * factor)));
    const int height = std::max(1, static_cast<int>(std::ceil(sourceHeight * factor)));
    // How much of each source pixel falls on each target pixel along one axis, to each side of a whole pixel.
    const auto spread = [factor](int sourceLength, int targetLength) {
        std::vector<std::array<std::pair<int, double>, 2>> shares(sourceLength);
        for (int at = 0; at < sourceLength; ++at) {
            const double from = at * factor;
            const double to = std::min((at + 1) * factor, static_cast<double>(targetLength));
            const int first = std::min(static_cast<int>(from), targetLength - 1);
            const double split = std::clamp(first + 1.0, from, to);
            shares[at] = {{{first, split - from}, {std::min(first + 1, targetLength - 1), to - split}}};
        }
        return shares;
    };
    const auto across = spread(sourceWidth, width);
    const auto down = spread(sourceHeight, height);
    std::vector<std::array<double, 4>> sums(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < sourceHeight; ++y) {
        const unsigned char* row = source.buffer + static_cast<std::ptrdiff_t>(y) * source.pitch;
        for (int x = 0; x < sourceWidth; ++x) {
            const unsigned char* bgra = row + 4 * x;
            if (bgra[3] == 0) continue;
            for (const auto& [targetY, shareY] : down[y]) {
                for (const auto& [targetX, shareX] : across[x]) {
                    std::array<double, 4>& sum = sums[static_cast<std::size_t>(targetY) * width + targetX];
                    for (int channel = 0; channel < 4; ++channel) sum[channel] += bgra[channel] * shareX * shareY;
                }
            }
        }
    }
    Bitmap pixels(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const auto& [blue, green, red, alpha] = sums[static_cast<std::size_t>(y) * width + x];
            const auto toByte = [](double value) {
                return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
            };
            pixels.at(x, y) = Bitmap::Pixel{toByte(red), toByte(green), toByte(blue), toByte(alpha)}.unpremultiplied();
        }
    }
    return pixels;
}

/// Stamps a soft-edged disc on every covered pixel, which gives round corners whatever the outline's overlaps.
GlyphImage grown(const GlyphImage& glyph, double radius) {
    const int margin = static_cast<int>(std::ceil(radius));
    const int width = glyph.pixels.width();
    const int height = glyph.pixels.height();
    const int grownWidth = width + 2 * margin;
    // Opacities alone, row by row: each step of the disc lays the whole glyph, scaled by its strength, over them.
    std::vector<std::uint8_t> source(static_cast<std::size_t>(width) * height);
    std::ranges::transform(glyph.pixels.pixels(), source.begin(), [](Bitmap::Pixel pixel) { return pixel.alpha; });
    std::vector<std::uint8_t> stamped(static_cast<std::size_t>(grownWidth) * (height + 2 * margin));
    std::array<std::uint8_t, 256> scaled{};
    for (int shiftY = 0; shiftY <= 2 * margin; ++shiftY) {
        for (int shiftX = 0; shiftX <= 2 * margin; ++shiftX) {
            const double strength = std::min(1.0, radius + 1 - std::hypot(shiftX - margin, shiftY - margin));
            if (strength <= 0) continue;
            for (int alpha = 0; alpha < 256; ++alpha) scaled[alpha] = static_cast<std::uint8_t>(alpha * strength);
            for (int y = 0; y < height; ++y) {
                const std::uint8_t* from = &source[static_cast<std::size_t>(y) * width];
                std::uint8_t* to = &stamped[static_cast<std::size_t>(y + shiftY) * grownWidth + shiftX];
                if (strength == 1) {
                    for (int x = 0; x < width; ++x) to[x] = std::max(to[x], from[x]);
                } else {
                    for (int x = 0; x < width; ++x) to[x] = std::max(to[x], scaled[from[x]]);
                }
            }
        }
    }
    Bitmap pixels(grownWidth, height + 2 * margin, 0x00FFFFFF);
    std::ranges::transform(stamped, pixels.pixels().begin(),
                           [](std::uint8_t alpha) { return Bitmap::Pixel{255, 255, 255, alpha}; });
    return {std::move(pixels), glyph.offset - Point{1, 1} * margin};
}

/// How HarfBuzz is to read a text.
struct Shaping {
    hb_direction_t direction;
    hb_script_t script;
    hb_buffer_cluster_level_t clusterLevel;
    hb_buffer_flags_t flags;
};

/// The pictures that draw the text in the font, left to right.
std::vector<Typefaces::ShapedGlyph> shaped(hb_font_t* font, std::u32string_view text, const Shaping& how) {
    const HarfBuzz& hb = harfBuzz();
    hb_buffer_t* buffer = hb.buffer_create();
    hb.buffer_add_utf32(buffer, reinterpret_cast<const std::uint32_t*>(text.data()), static_cast<int>(text.size()), 0,
                        static_cast<int>(text.size()));
    hb.buffer_set_direction(buffer, how.direction);
    hb.buffer_set_script(buffer, how.script);
    hb.buffer_set_cluster_level(buffer, how.clusterLevel);
    hb.buffer_set_flags(buffer, how.flags);
    hb.shape(font, buffer, nullptr, 0);
    unsigned count = 0;
    const hb_glyph_info_t* infos = hb.buffer_get_glyph_infos(buffer, &count);
    const hb_glyph_position_t* positions = hb.buffer_get_glyph_positions(buffer, nullptr);
    const double unitsPerEm = hb.face_get_upem(hb.font_get_face(font));
    std::vector<Typefaces::ShapedGlyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        const hb_glyph_position_t& position = positions[index];
        glyphs.push_back({infos[index].cluster, infos[index].codepoint, position.x_advance / unitsPerEm,
                          position.x_offset / unitsPerEm, position.y_offset / unitsPerEm});
    }
    hb.buffer_destroy(buffer);
    return glyphs;
}

}  // namespace

/// A typeface file that FreeType reads piece by piece. Opened by path, FreeType maps the whole file, and every glyph
/// that it reads brings the pages around it into the process: a few typefaces held some 6 MB of the game's memory so.
/// Read this way, it keeps only what it takes from them.
class TypefaceFile {
public:
    explicit TypefaceFile(const std::string& path) : _descriptor(::open(path.c_str(), O_RDONLY | O_CLOEXEC)) {
        struct stat status{};
        if (_descriptor < 0 || ::fstat(_descriptor, &status) != 0) return;
        _stream.size = static_cast<unsigned long>(status.st_size);
        _stream.descriptor.value = _descriptor;
        _stream.read = &TypefaceFile::read;
        _stream.close = [](FT_Stream) {};
    }
    TypefaceFile(const TypefaceFile&) = delete;
    ~TypefaceFile() {
        if (_descriptor >= 0) ::close(_descriptor);
    }

    bool isOpen() const { return _descriptor >= 0 && _stream.read; }
    FT_Stream stream() { return &_stream; }

private:
    /// FreeType asks with no count only to learn whether it may go there.
    static unsigned long read(FT_Stream stream, unsigned long offset, unsigned char* buffer, unsigned long count) {
        if (count == 0) return offset <= stream->size ? 0 : 1;
        unsigned long done = 0;
        while (done < count) {
            const ssize_t got = ::pread(static_cast<int>(stream->descriptor.value), buffer + done, count - done,
                                        static_cast<off_t>(offset + done));
            if (got < 0 && errno == EINTR) continue;
            if (got <= 0) break;
            done += static_cast<unsigned long>(got);
        }
        return done;
    }

    int _descriptor;
    FT_StreamRec _stream{};
};

class Typefaces::Library {
public:
    Library() {
        if (FT_Init_FreeType(&_handle) != 0) throw Error("FreeType cannot be started");
    }
    ~Library() {
        for (const auto& [face, shaper] : _shapers) harfBuzz().font_destroy(shaper);
        FT_Done_FreeType(_handle);
    }

    /// Past the ranks of TYPEFACE_FILES come those of the scripts, one each.
    FT_Face face(int rank, FontWeight weight) {
        if (rank < std::ssize(TYPEFACE_FILES)) return open(TYPEFACE_FILES[rank][static_cast<int>(weight)]);
        return open(scriptAt(rank - TYPEFACE_FILES.size()).file(weight));
    }
    FT_Face emojiFace() { return open(EMOJI_FILE); }
    hb_font_t* emojiShaper() { return shaperOf(emojiFace()); }
    hb_font_t* scriptShaper(int rank, FontWeight weight) { return shaperOf(face(rank, weight)); }

private:
    /// Reads the typeface's tables through FreeType, which reads only what it is asked for; lengths are in the
    /// typeface's units.
    hb_font_t* shaperOf(FT_Face face) {
        hb_font_t*& shaper = _shapers[face];
        if (shaper) return shaper;
        const HarfBuzz& hb = harfBuzz();
        hb_face_t* tables = hb.ft_face_create_referenced(face);
        shaper = hb.font_create(tables);
        const auto unitsPerEm = static_cast<int>(hb.face_get_upem(tables));
        hb.face_destroy(tables);
        hb.font_set_scale(shaper, unitsPerEm, unitsPerEm);
        return shaper;
    }

    FT_Face open(std::string_view file) {
        auto found = _faces.find(file);
        if (found == _faces.end()) found = _faces.emplace(file, nullptr).first;
        FT_Face& face = found->second;
        if (face) return face;
        const std::string path = fmt::format("{}{}", FONT_FOLDER, file);
        std::unique_ptr<TypefaceFile>& opened = _files[std::string(file)];
        if (!opened) opened = std::make_unique<TypefaceFile>(path);
        FT_Open_Args how{};
        how.flags = FT_OPEN_STREAM;
        how.stream = opened->stream();
        if (!opened->isOpen() || FT_Open_Face(_handle, &how, 0, &face) != 0) {
            face = nullptr;
            throw IoError(fmt::format("{}: the typeface is not installed", path));
        }
        return face;
    }

    FT_Library _handle = nullptr;
    std::map<FT_Face, hb_font_t*> _shapers;
    /// Outlive the faces, which FreeType closes as it ends.
    std::map<std::string, std::unique_ptr<TypefaceFile>, std::less<>> _files;
    std::map<std::string, FT_Face, std::less<>> _faces;
};

Typefaces::Typefaces() : _library(std::make_unique<Library>()) {}

Typefaces::~Typefaces() = default;

Typefaces& Typefaces::current() {
    return single<Typefaces>();
}

const Typefaces::CharInfo& Typefaces::lookUp(char32_t character, FontWeight weight) {
    if (const auto known = _known.find({character, weight}); known != _known.end()) return known->second;
    CharInfo info;
    // A script's letters come from its own typeface, which draws all of them alike and knows how they join.
    const Script* script = scriptOf(character);
    if (script) {
        const int rank = static_cast<int>(TYPEFACE_FILES.size() + indexOf(*script));
        if (const unsigned index = FT_Get_Char_Index(_library->face(rank, weight), character))
            info = {rank, index, true};
    }
    const int firstRank = FULL_WIDTH_SIGNS.find(character) == std::u32string_view::npos ? 0 : 1;
    for (int rank = firstRank; rank < std::ssize(TYPEFACE_FILES) && info.isMissing(); ++rank)
        if (const unsigned index = FT_Get_Char_Index(_library->face(rank, weight), character))
            info = {rank, index, rank > firstRank};

    const FT_Face face = _library->face(info.rank, weight);
    FT_Fixed advance = 0;
    FT_Get_Advance(face, info.glyphIndex, FT_LOAD_NO_SCALE, &advance);
    info.advance = static_cast<double>(advance) / face->units_per_EM;
    return _known[{character, weight}] = info;
}

const std::vector<Typefaces::EmojiGlyph>& Typefaces::shapeEmoji(std::u32string_view sequence) {
    if (const auto known = _emoji.find(sequence); known != _emoji.end()) return known->second;
    hb_font_t* font = nullptr;
    try {
        font = _library->emojiShaper();
    } catch (const Error&) {
        // Without the colour typeface or the shaper, emoji fall back on the text typefaces, which report what they
        // lack as any text does.
        return _emoji[std::u32string(sequence)];
    }
    // Joiners and selectors that no picture took in are dropped, not drawn as boxes.
    const Shaping how{HB_DIRECTION_LTR, HB_SCRIPT_COMMON, HB_BUFFER_CLUSTER_LEVEL_MONOTONE_CHARACTERS,
                      HB_BUFFER_FLAG_REMOVE_DEFAULT_IGNORABLES};
    std::vector<EmojiGlyph> glyphs;
    for (const ShapedGlyph& glyph : shaped(font, sequence, how))
        glyphs.push_back({glyph.cluster, glyph.glyphIndex, glyph.advance > 0 ? EMOJI_ADVANCE : 0});
    if (std::ranges::any_of(glyphs, [](const EmojiGlyph& glyph) { return glyph.glyphIndex == 0; })) glyphs.clear();
    return _emoji.emplace(sequence, std::move(glyphs)).first->second;
}

const std::vector<Typefaces::ShapedGlyph>& Typefaces::shapeRun(std::u32string_view run, FontWeight weight) {
    auto& known = _shaped[static_cast<int>(weight)];
    if (const auto found = known.find(run); found != known.end()) return found->second;
    const Script& script = *scriptOf(run.front());
    hb_font_t* font = nullptr;
    try {
        font = _library->scriptShaper(static_cast<int>(TYPEFACE_FILES.size() + indexOf(script)), weight);
    } catch (const Error&) {
        // Without the shaper the letters are drawn one by one, as any text is.
        return known[std::u32string(run)];
    }
    // A letter and its marks make one cluster, which the caret passes whole.
    const Shaping how{script.isRightToLeft ? HB_DIRECTION_RTL : HB_DIRECTION_LTR, static_cast<hb_script_t>(script.tag),
                      HB_BUFFER_CLUSTER_LEVEL_MONOTONE_GRAPHEMES, HB_BUFFER_FLAG_DEFAULT};
    return known.emplace(run, shaped(font, run, how)).first->second;
}

GlyphImage Typefaces::rasterizeEmoji(const GlyphRequest& request) {
    const FT_Face face = _library->emojiFace();
    if (face->num_fixed_sizes == 0 || FT_Select_Size(face, 0) != 0 ||
        FT_Load_Glyph(face, request.colorGlyph, FT_LOAD_COLOR) != 0 ||
        face->glyph->bitmap.pixel_mode != FT_PIXEL_MODE_BGRA)
        return {};
    const FT_GlyphSlot glyph = face->glyph;
    const double factor = request.emSize * EMOJI_SCALE / face->size->metrics.y_ppem;
    Bitmap pixels = shrunk(glyph->bitmap, std::min(factor, 1.0));
    if (factor > 1) {
        pixels = pixels.resized(static_cast<int>(std::ceil(pixels.width() * factor)),
                                static_cast<int>(std::ceil(pixels.height() * factor)), true);
    }
    // Centred on its advance and on the em square, as the kanji beside it are.
    const double advance = EMOJI_ADVANCE * request.emSize;
    const Point offset{std::round((advance - pixels.width()) / 2),
                       std::round((request.emSize - pixels.height()) / 2 - ASCENT * request.emSize)};
    return {std::move(pixels), offset, true};
}

GlyphImage Typefaces::rasterize(const GlyphRequest& request) {
    if (request.colorGlyph != 0) {
        const GlyphImage image = rasterizeEmoji(request);
        return request.rim > 0 && !image.pixels.pixels().empty() ? grown(image, request.rim) : image;
    }
    const CharInfo shaped{static_cast<int>(TYPEFACE_FILES.size() + (request.scriptGlyph >> 16)) - 1,
                          request.scriptGlyph & 0xFFFF};
    const CharInfo& info = request.scriptGlyph > 0 ? shaped : lookUp(request.character, request.weight);
    const FT_Face face = _library->face(info.rank, request.weight);
    // Light hinting sharpens horizontal strokes and leaves the widths alone.
    if (FT_Set_Char_Size(face, 0, toFixedPoint(request.emSize), 72, 72) != 0 ||
        FT_Load_Glyph(face, info.glyphIndex, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0)
        return {};
    const FT_GlyphSlot glyph = face->glyph;
    FT_Outline_Translate(&glyph->outline, toFixedPoint(request.penFraction), 0);
    if (FT_Render_Glyph(glyph, FT_RENDER_MODE_NORMAL) != 0) return {};

    const GlyphImage image{coverageOf(glyph->bitmap),
                           {static_cast<double>(glyph->bitmap_left), static_cast<double>(-glyph->bitmap_top)}};
    return request.rim > 0 && !image.pixels.pixels().empty() ? grown(image, request.rim) : image;
}

}  // namespace platform
