/*
 * Renders an ABC score to stereo samples. abc2midi turns the text into MIDI, and an Orchestra
 * plays that through FluidSynth, writing on at the end of the Audio at each call. Tempo and meter
 * are read from the score's own text, while the length in quarters comes from the player, which
 * has to be started before it can tell. renderScore joins these to find where the music ends, and
 * then closes the loop or trims the end.
 */
#include "bake/sound/Score.h"

#include <fluidsynth.h>

#include <cmath>
#include <cstdio>
#include <memory>

#include "platform/io/Files.h"

namespace bake {
namespace {

constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/FluidR3_GM.sf2";
constexpr double TICKS_PER_QUARTER = 480;
// Played on after the last beat, so that the final notes and the reverb can fade.
constexpr double RING_OUT_SECONDS = 2.5;

template <class T>
using Handle = std::unique_ptr<T, void (*)(T*)>;

Bytes midiOf(const std::string& abc, const std::string& path) {
    const TemporaryDirectory folder;
    Files::writeText(folder.path() / "score.abc", abc);
    const std::string command =
        fmt::format("cd '{}' && abc2midi score.abc -o score.mid >log 2>&1", folder.path().string());
    const int status = std::system(command.c_str());
    // The log is searched before the status is looked at, so that a complaint with a line number
    // is reported at that line of the score, even if abc2midi succeeded. "Warning in line-char
    // 12-3" yields 12.
    for (const SourceLine& line : splitLines(path, Files::readText(folder.path() / "log"))) {
        int number = 0;
        if (std::sscanf(line.text.c_str(), "%*s in line-char %d", &number) == 1)
            throw ContentError({path, number}, "{}", line.text);
    }
    if (status != 0) throw ContentError({path}, "abc2midi failed; is the package abcmidi installed?");
    return Files::read(folder.path() / "score.mid");
}

double quartersPerMinute(const std::vector<SourceLine>& lines, const std::string& path) {
    constexpr std::string_view TEMPO = "Q:1/4=";
    for (const SourceLine& line : lines)
        if (line.text.starts_with(TEMPO)) return line.real(line.text.substr(TEMPO.size()));
    throw ContentError({path}, "the score needs one tempo, such as Q:1/4=120");
}

/// The quarters of a bar, from the meter "M:6/8"; none when the score has no meter.
double quartersPerBar(const std::vector<SourceLine>& lines) {
    for (const SourceLine& line : lines) {
        int beats = 0;
        int unit = 0;
        // "M:6/8" gives 4 * 6 / 8 = 3 quarters. A meter in another form, such as "M:C", does not
        // match and counts as none.
        if (std::sscanf(line.text.c_str(), "M:%d/%d", &beats, &unit) == 2 && unit > 0) return 4.0 * beats / unit;
    }
    return 0;
}

class Orchestra {
public:
    explicit Orchestra(const Bytes& midi) {
        fluid_settings_setnum(_settings.get(), "synth.sample-rate", Audio::RATE);
        fluid_settings_setint(_settings.get(), "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(_settings.get(), "synth.lock-memory", 0);
        fluid_settings_setint(_settings.get(), "synth.chorus.active", 0);
        fluid_settings_setnum(_settings.get(), "synth.reverb.room-size", 0.6);
        _synth.reset(new_fluid_synth(_settings.get()));
        if (fluid_synth_sfload(_synth.get(), SOUND_FONT, 1) == FLUID_FAILED)
            throw IoError(fmt::format("{} is missing; it comes with the package fluid-soundfont-gm", SOUND_FONT));
        _player.reset(new_fluid_player(_synth.get()));
        // The player copies these bytes, so `midi` may be a temporary.
        fluid_player_add_mem(_player.get(), midi.data(), midi.size());
        fluid_player_play(_player.get());
    }

    void play(double seconds, Audio& audio) {
        constexpr int REVERB_CONTROLLER = 91;
        for (int channel = 0; channel < 16; ++channel) fluid_synth_cc(_synth.get(), channel, REVERB_CONTROLLER, 56);
        const std::size_t start = audio.samples.size();
        audio.samples.resize(start + audio.indexAt(seconds));
        // Taken after the resize, which may move the samples.
        float* out = audio.samples.data() + start;
        // The synth counts frames, the Audio single samples, hence the half. Left goes to the even
        // places and right to the odd ones.
        fluid_synth_write_float(_synth.get(), static_cast<int>(audio.indexAt(seconds) / 2), out, 0, 2, out, 1, 2);
    }
    /// Known once playing has begun.
    double quarters() const { return std::round(fluid_player_get_total_ticks(_player.get()) / TICKS_PER_QUARTER); }

private:
    // The order matters: members are destroyed from the last to the first, so the player goes
    // before the synth it plays on, and the synth before its settings.
    Handle<fluid_settings_t> _settings{new_fluid_settings(), &delete_fluid_settings};
    Handle<fluid_synth_t> _synth{nullptr, &delete_fluid_synth};
    Handle<fluid_player_t> _player{nullptr, &delete_fluid_player};
};

}  // namespace

double secondsPerBar(Sources& sources, const std::string& path) {
    const std::vector<SourceLine> lines = sources.lines(path);
    return quartersPerBar(lines) * 60 / quartersPerMinute(lines, path);
}

Audio renderScore(Sources& sources, const std::string& path, bool loops) {
    Orchestra orchestra(midiOf(sources.read(path), path));
    Audio audio{.channels = 2};
    // Starts the player, so that quarters() has an answer. These samples are kept as the beginning
    // of the music, and the next call goes on from there.
    orchestra.play(0.01, audio);
    const double seconds = orchestra.quarters() * 60 / quartersPerMinute(sources.lines(path), path);
    orchestra.play(seconds + RING_OUT_SECONDS, audio);
    // Callers divide by the peak or the RMS, which a silent score would make zero.
    if (audio.peak() == 0) throw ContentError({path}, "the score is silent");
    if (loops) {
        // A loop of whole bars comes round on the beat.
        const double bar = quartersPerBar(sources.lines(path));
        // 64 quarters in 6/8 are 21.33 bars and are refused; 63 are 21 bars and pass. Without a
        // meter `bar` is 0, and the test of `bar > 0` skips the check.
        if (const double bars = orchestra.quarters() / bar; bar > 0 && std::abs(bars - std::round(bars)) > 1e-6)
            throw ContentError({path}, "the loop is {} quarters long, which is no whole number of bars",
                               orchestra.quarters());
        audio.foldIntoLoop(seconds);
    } else {
        audio.trimSilentEnd();
    }
    return audio;
}

}  // namespace bake
