/*
 * Checks sounds both without an audio device, where channels advance with the test's frames, and
 * through a mixer whose output is compared with a computed tone. The tone is encoded to MP3 on the
 * spot, so its exact samples are known and any gap, shift or wrong volume shows as a difference.
 * Damaged variants of the same file must be refused when the sound is made.
 */
#include "platform/audio/Sound.h"

#include <cstdlib>
#include <numbers>

#include "platform/audio/Mixer.h"
#include "platform/audio/SoundSystem.h"
#include "support/RunTest.h"

namespace platform {
namespace {

constexpr int TONE_RATE = Mp3Stream::SAMPLE_RATE;
constexpr std::size_t TONE_SAMPLES = 22000;

/// 441 Hz at half of full scale: whole waves fit the tone, so a loop without a gap is one long tone.
double toneAt(std::size_t sample) {
    return 0.5 * std::sin(2 * std::numbers::pi * static_cast<double>(sample) / 100);
}

/// Half a second of it, in mono.
Bytes encodeTone() {
    const TemporaryDirectory folder;
    std::vector<std::int16_t> samples(TONE_SAMPLES);
    for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = static_cast<std::int16_t>(toneAt(i) * 32767);
    Files::write(folder.path() / "raw", {reinterpret_cast<const std::uint8_t*>(samples.data()), 2 * samples.size()});
    // Needs the lame program on the path. The raw input has no header: -m m declares it mono, the
    // rate is lame's default of 44.1 kHz, and --scale 1 keeps the level that the comparison relies
    // on.
    const auto command =
        fmt::format("lame --quiet -r -m m -b 192 --scale 1 {0}/raw {0}/mp3 2>/dev/null", folder.path().string());
    EXPECT_EQ(std::system(command.c_str()), 0);
    return Files::read(folder.path() / "mp3");
}

class SoundTest : public RunTest {
protected:
    Ref<SoundChannel> play(Sound* sound, double startMillis, int loops, double volume = 1) {
        auto channel = sound->play(startMillis, loops, volume);
        channel->sigComplete.add(&owner, [this] { ++completions; });
        return channel;
    }

    int completions = 0;
};

TEST_F(SoundTest, WithoutADeviceChannelsKeepTimeByTheFrames) {
    const auto sound = make<Sound>(1000.0);
    const auto channel = play(sound, 500, 2);
    // A stopped channel does not signal completion, so it adds nothing to the count below.
    play(sound, 0, 1)->stop();

    advance(0.75);
    // 500 + 750 = 1250 ms, which is 250 ms into the second round. Two rounds less the 500 ms
    // skipped end after 1.5 s.
    EXPECT_NEAR(channel->position(), 250, 0.01);
    advance(0.7);
    EXPECT_EQ(completions, 0);
    advance(0.05);
    EXPECT_EQ(completions, 1);
    advance(2);
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(SoundSystem::current().playing(), testing::IsEmpty());
}

TEST_F(SoundTest, MixesChannelsAtTheirVolumesAndLoopsWithoutAGap) {
    constexpr std::size_t START = 4400;
    Mixer mixer;
    SoundSystem::current().mixer = &mixer;
    const auto sound = make<Sound>(encodeTone(), "tone.mp3");
    // The length is that of the original samples, so the padding an MP3 encoder adds is not part
    // of the sound.
    EXPECT_NEAR(sound->length(), 1000.0 * TONE_SAMPLES / TONE_RATE, 0.01);
    for (const double volume : {0.5, 0.25}) play(sound, 1000.0 * START / TONE_RATE, 3, volume);

    // The start offset applies to the first round only: 3 * 22000 - 4400 = 61600 samples. The
    // offset is 44 whole waves, so the tone still begins at phase zero.
    const std::size_t audible = 3 * TONE_SAMPLES - START;
    std::vector<float> output(Mp3Stream::CHANNELS * (audible + 100));
    mixer.mix(output);
    double worstError = 0;
    for (std::size_t i = 0; i < output.size(); ++i) {
        const std::size_t sample = i / Mp3Stream::CHANNELS;
        // The two volumes add up to 0.75, and the 100 samples past the end must be silent. The
        // tolerance below allows for MP3 being lossy.
        worstError = std::max(worstError, std::abs(output[i] - (sample < audible ? 0.75 * toneAt(sample) : 0)));
    }
    EXPECT_LT(worstError, 0.03);
    // Mixing alone does not announce the end; the signals come with the next frame.
    frame();
    EXPECT_EQ(completions, 2);
}

TEST_F(SoundTest, ADamagedFileIsNamed) {
    const Bytes whole = encodeTone();
    Bytes overwritten = whole;
    // Half a second at 192 kbit/s is about 12000 bytes, so this damage lies in the middle, behind
    // a sound beginning. It is found only if the whole file is decoded at construction.
    std::fill_n(overwritten.begin() + 4000, 2000, 0x55);
    const Bytes cut(whole.begin(), whole.begin() + whole.size() / 2);
    for (const Bytes& bytes : {Bytes{}, toBytes("no music here"), cut, overwritten}) {
        EXPECT_THAT([&] { make<Sound>(bytes, "bgm.mp3"); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr("bgm.mp3")))
            << bytes.size() << " bytes";
    }
}

}  // namespace
}  // namespace platform
