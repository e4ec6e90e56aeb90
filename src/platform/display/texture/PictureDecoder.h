#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <future>
#include <mutex>
#include <string>

#include "platform/core/WorkerThreads.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/display/texture/Texture.h"
#include "platform/io/Files.h"

namespace platform {

/// Decodes PNG files into textures, and whatever else a load reads that needs nothing of the run, on threads of its
/// own, so that a frame only picks up what is done. A run has one; destroying it finishes the work that it was given.
class PictureDecoder {
public:
    /// A picture on its way.
    class Job {
    public:
        Job() = default;
        Job(std::future<TexturePtr> texture, std::int64_t pixels) : _texture(std::move(texture)), _pixels(pixels) {}
        /// A picture that there is nothing left to decode of, which counts no pixels.
        static Job done(TexturePtr texture);

        bool valid() const { return _texture.valid(); }
        /// As the file's header gives it; 0 when it has none.
        std::int64_t pixels() const { return _pixels; }
        /// Waits for the picture if it is not done yet, and throws what the decoding threw. Once only.
        TexturePtr take();

    private:
        std::future<TexturePtr> _texture;
        std::int64_t _pixels = 0;
    };

    /// What was decoded, and what the frame loop waited for pictures that were not done when it took them.
    struct Statistics {
        int pictures = 0;
        std::int64_t pixels = 0;
        /// Processor time of the decoding threads.
        double decodingSeconds = 0;
        /// Of the picture that took longest for its size, among those large enough for their size to tell.
        double slowestSecondsPerPixel = 0;
        int waits = 0;
        double waitingSeconds = 0;
        double longestWaitSeconds = 0;

        void add(const Statistics& more);
    };

    explicit PictureDecoder(int threads = defaultThreadCount());
    PictureDecoder(const PictureDecoder&) = delete;
    ~PictureDecoder();

    static PictureDecoder& current();
    /// Leaves a core to the frame loop, and takes no more than a phone has to spare.
    static int defaultThreadCount();

    /// `name` is for the error, which the job's `take` throws. Pixel art on the grid is held at its own size.
    Job decode(Bytes png, std::string name, double scale, std::optional<PixelArtGrid> grid = std::nullopt);
    /// Any other decoding, which must touch nothing of the run.
    template <class T>
    std::future<T> run(std::function<T()> work) {
        auto promise = std::make_shared<std::promise<T>>();
        std::future<T> result = promise->get_future();
        _workers.post([promise, work = std::move(work)] {
            try {
                promise->set_value(work());
            } catch (...) {
                promise->set_exception(std::current_exception());
            }
        });
        return result;
    }
    /// Waits for the result if it is not done yet, counting the wait, and throws what the work threw.
    template <class T>
    static T take(std::future<T>& result) {
        awaitReady(result);
        return result.get();
    }

    /// Since the last call.
    Statistics takeStatistics();

private:
    template <class T>
    static void awaitReady(const std::future<T>& result) {
        if (result.wait_for(std::chrono::seconds(0)) == std::future_status::ready) return;
        const auto start = std::chrono::steady_clock::now();
        result.wait();
        current().noteWait(std::chrono::steady_clock::now() - start);
    }
    void noteDecoding(std::int64_t pixels, double seconds);
    void noteWait(std::chrono::steady_clock::duration waited);

    std::mutex _mutex;
    /// Guarded by the mutex.
    Statistics _statistics;
    /// Last, so that its work ends before what the work reports to.
    WorkerThreads _workers;
};

}  // namespace platform
