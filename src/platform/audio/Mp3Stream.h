#pragma once

#include <memory>
#include <span>
#include <string>

#include "platform/core/Bytes.h"

struct mpg123_handle_struct;

namespace platform {

/// Decodes an MP3 piece by piece into stereo samples, without the silence that the encoder put around it.
class Mp3Stream {
public:
    static constexpr int SAMPLE_RATE = 44100;
    static constexpr int CHANNELS = 2;

    /// Throws a FormatError that names `source` when the bytes do not begin as an MP3.
    Mp3Stream(std::shared_ptr<const Bytes> mp3, std::string source);
    Mp3Stream(const Mp3Stream&) = delete;

    /// The length in milliseconds. Walks the whole file without decoding it, and throws when it is damaged.
    double measure();
    /// Left and right in turn. Gives the number of values filled in: fewer than asked only at the end.
    std::size_t read(std::span<float> samples);
    /// In milliseconds.
    double position() const;
    void seek(double millis);

private:
    [[noreturn]] void fail(std::string_view reason) const;

    std::shared_ptr<const Bytes> _mp3;
    std::string _source;
    std::int64_t _offset = 0;
    std::unique_ptr<mpg123_handle_struct, void (*)(mpg123_handle_struct*)> _decoder;
};

}  // namespace platform
