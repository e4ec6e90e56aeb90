/*
 * Feeds MP3 bytes held in memory to mpg123 through read and seek callbacks and takes float stereo
 * out at one fixed rate. The decoder's place in the stream is shared state: reading, seeking and
 * measuring all work on the same handle.
 */
#include "platform/audio/Mp3Stream.h"

#include <fmt/format.h>
#include <mpg123.h>

#include <algorithm>
#include <cmath>

#include "platform/core/Clock.h"
#include "platform/core/Error.h"

namespace platform {
namespace {

constexpr double SAMPLES_PER_MILLI = static_cast<double>(Mp3Stream::SAMPLE_RATE) / MILLIS_PER_SECOND;

}  // namespace

// The callbacks get `this` as their handle, so the object has to stay where it was built as long
// as the decoder lives.
Mp3Stream::Mp3Stream(std::shared_ptr<const Bytes> mp3, std::string source)
    : _mp3(std::move(mp3)), _source(std::move(source)), _decoder(mpg123_new(nullptr, nullptr), mpg123_delete) {
    if (!_decoder) throw std::bad_alloc();
    const auto readBytes = [](void* stream, void* target, std::size_t wanted) -> ssize_t {
        auto& self = *static_cast<Mp3Stream*>(stream);
        // At the end of the data this comes to 0, which mpg123 takes as the end of the file.
        const auto count = std::min<std::int64_t>(wanted, std::ssize(*self._mp3) - self._offset);
        std::copy_n(self._mp3->begin() + self._offset, count, static_cast<std::uint8_t*>(target));
        self._offset += count;
        return count;
    };
    const auto seekBytes = [](void* stream, off_t offset, int whence) -> off_t {
        auto& self = *static_cast<Mp3Stream*>(stream);
        const std::int64_t size = std::ssize(*self._mp3);
        const std::int64_t target = offset + (whence == SEEK_CUR ? self._offset : whence == SEEK_END ? size : 0);
        if (target < 0 || target > size) return -1;
        return self._offset = target;
    };

    mpg123_handle* decoder = _decoder.get();
    mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS | MPG123_NO_RESYNC, 0);
    // All output formats are cleared first, so that the one set next is the only one the decoder
    // may deliver, whatever the rate or channels of the file.
    mpg123_format_none(decoder);
    mpg123_format(decoder, SAMPLE_RATE, MPG123_STEREO, MPG123_ENC_FLOAT_32);
    mpg123_replace_reader_handle(decoder, readBytes, seekBytes, nullptr);
    // Opening alone decodes nothing; asking for the format makes mpg123 read up to the first
    // frame, so wrong data fail here and not during play.
    if (mpg123_open_handle(decoder, this) != MPG123_OK ||
        mpg123_getformat(decoder, nullptr, nullptr, nullptr) != MPG123_OK) {
        fail("not an MP3 file");
    }
}

double Mp3Stream::measure() {
    long announced = 0;
    mpg123_getstate(_decoder.get(), MPG123_ENC_DELAY, &announced, nullptr);
    // The encoder delay comes from the file's info tag and is -1 without one. Only with a tag is
    // the length before the scan a promise to hold the file to; otherwise it is an estimate.
    const bool knowsItsLength = announced >= 0;
    // Has to be asked before the scan, which replaces it with the length really found.
    const off_t claimed = mpg123_length(_decoder.get());
    if (mpg123_scan(_decoder.get()) != MPG123_OK) fail("the MP3 data are damaged");
    const off_t found = mpg123_length(_decoder.get());
    if (found <= 0 || (knowsItsLength && found < claimed)) fail("the MP3 data are damaged or cut off");
    return static_cast<double>(found) / SAMPLES_PER_MILLI;
}

std::size_t Mp3Stream::read(std::span<float> samples) {
    std::size_t filled = 0;
    for (int status = MPG123_OK; filled < samples.size() && (status == MPG123_OK || status == MPG123_NEW_FORMAT);) {
        const std::span<float> rest = samples.subspan(filled);
        std::size_t bytes = 0;
        // The last call may deliver samples together with its end status, so the bytes are counted
        // before the loop looks at the status.
        status = mpg123_read(_decoder.get(), rest.data(), rest.size_bytes(), &bytes);
        filled += bytes / sizeof(float);
    }
    return filled;
}

double Mp3Stream::position() const {
    return static_cast<double>(mpg123_tell(_decoder.get())) / SAMPLES_PER_MILLI;
}

void Mp3Stream::seek(double millis) {
    // mpg123 counts a left and right pair as one sample: 500 ms is sample 22050, not 44100.
    mpg123_seek(_decoder.get(), std::llround(millis * SAMPLES_PER_MILLI), SEEK_SET);
}

void Mp3Stream::fail(std::string_view reason) const {
    throw FormatError(fmt::format("{}: {}", _source, reason));
}

}  // namespace platform
