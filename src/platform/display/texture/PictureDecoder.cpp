/*
 * Turns PNG bytes into textures on worker threads and measures what that costs. `decode` posts the
 * work and returns a job holding a future; the worker fulfils the promise with a texture or an
 * exception, and the taker waits only if neither is there yet. Workers report processor time and
 * takers report waiting time into one set of statistics behind a mutex, which `takeStatistics`
 * hands out and resets.
 */
#include "platform/display/texture/PictureDecoder.h"

#include <algorithm>
#include <array>
#include <ctime>
#include <thread>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

/// Width times height from the header, which a PNG begins with; 0 for anything else, and for a side that no picture
/// may have, which the decoding refuses at once.
std::int64_t headerPixels(const Bytes& png) {
    constexpr std::array<std::uint8_t, 16> START{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
    constexpr std::size_t SIDES_END = START.size() + 8;
    if (png.size() < SIDES_END || !std::equal(START.begin(), START.end(), png.begin())) return 0;
    const auto side = [&png](std::size_t at) {
        std::int64_t value = 0;
        // The highest byte comes first: 0, 0, 1, 0 gives 256.
        for (std::size_t i = at; i < at + 4; ++i) value = value << 8 | png[i];
        return value;
    };
    const std::int64_t width = side(START.size());
    const std::int64_t height = side(START.size() + 4);
    return width > Bitmap::MAX_SIDE || height > Bitmap::MAX_SIDE ? 0 : width * height;
}

// Leaves out time in which the thread did not run. Two readings can be compared only when made on
// the same thread.
double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

}  // namespace

void PictureDecoder::Statistics::add(const Statistics& more) {
    pictures += more.pictures;
    pixels += more.pixels;
    decodingSeconds += more.decodingSeconds;
    slowestSecondsPerPixel = std::max(slowestSecondsPerPixel, more.slowestSecondsPerPixel);
    waits += more.waits;
    waitingSeconds += more.waitingSeconds;
    longestWaitSeconds = std::max(longestWaitSeconds, more.longestWaitSeconds);
}

TexturePtr PictureDecoder::Job::take() {
    return PictureDecoder::take(_texture);
}

PictureDecoder::PictureDecoder(int threads) : _workers(threads) {}

PictureDecoder::~PictureDecoder() = default;

PictureDecoder& PictureDecoder::current() {
    return single<PictureDecoder>();
}

int PictureDecoder::defaultThreadCount() {
    constexpr int MOST = 3;
    // `hardware_concurrency` may give 0 when the count is unknown, which ends up as 1 here; 8
    // cores give 3.
    return std::clamp(static_cast<int>(std::thread::hardware_concurrency()) - 1, 1, MOST);
}

PictureDecoder::Job PictureDecoder::Job::done(TexturePtr texture) {
    std::promise<TexturePtr> promise;
    promise.set_value(std::move(texture));
    return {promise.get_future(), 0};
}

PictureDecoder::Job PictureDecoder::decode(Bytes png, std::string name, double scale,
                                           std::optional<PixelArtGrid> grid) {
    // Shared, as a promise cannot be copied and would make the function that holds it uncopyable
    // too.
    auto promise = std::make_shared<std::promise<TexturePtr>>();
    // Read before `png` is moved into the work below.
    const std::int64_t pixels = headerPixels(png);
    Job job(promise->get_future(), pixels);
    _workers.post([this, promise, png = std::move(png), name = std::move(name), scale, grid, pixels] {
        const double start = threadSeconds();
        try {
            promise->set_value(grid ? Texture::fromPixelArtPng(png, name, scale, *grid)
                                    : Texture::fromPng(png, name, scale));
        } catch (...) {
            // Carried to whoever takes the picture, instead of ending the worker thread.
            promise->set_exception(std::current_exception());
        }
        // Comes after the promise is fulfilled, so a picture can be taken shortly before it is
        // counted.
        noteDecoding(pixels, threadSeconds() - start);
    });
    return job;
}

PictureDecoder::Statistics PictureDecoder::takeStatistics() {
    const std::lock_guard lock(_mutex);
    // Read and reset under one lock, so no report is lost or counted twice.
    return std::exchange(_statistics, {});
}

void PictureDecoder::noteDecoding(std::int64_t pixels, double seconds) {
    const std::lock_guard lock(_mutex);
    ++_statistics.pictures;
    _statistics.pixels += pixels;
    _statistics.decodingSeconds += seconds;
    // A picture of 400 by 250 just counts. The limit also keeps a count of 0 out of the division.
    constexpr std::int64_t TELLING_PIXELS = 100'000;
    if (pixels >= TELLING_PIXELS)
        _statistics.slowestSecondsPerPixel = std::max(_statistics.slowestSecondsPerPixel, seconds / pixels);
}

void PictureDecoder::noteWait(std::chrono::steady_clock::duration waited) {
    const double seconds = std::chrono::duration<double>(waited).count();
    const std::lock_guard lock(_mutex);
    ++_statistics.waits;
    _statistics.waitingSeconds += seconds;
    _statistics.longestWaitSeconds = std::max(_statistics.longestWaitSeconds, seconds);
}

}  // namespace platform
