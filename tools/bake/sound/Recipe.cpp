/*
 * Turns the lines of effect recipes into samples. readRecipes gathers the lines of each sound, and
 * synthesise reads the settings in the title, then has mixLayer add every further line's tones to
 * one shared Audio. A tone adds to the samples that are there and lengthens them if need be, so
 * layers may overlap in time. Echo, loop and level follow the last layer, since they work on the
 * whole mix.
 */
#include "bake/sound/Recipe.h"

#include <cmath>
#include <numbers>
#include <random>

#include "orvel/util/StringUtil.h"

namespace bake {
namespace {

constexpr double FULL_TURN = 2 * std::numbers::pi;

using RecipeSettings = std::map<std::string, double>;

/// The "key number" pairs from word `first` on, over their defaults.
RecipeSettings readSettings(const SourceLine& line, std::size_t first, RecipeSettings settings) {
    const auto words = line.words();
    for (std::size_t i = first; i < words.size(); i += 2) {
        // The defaults double as the list of known keys, so a misspelt key is refused, as is a
        // last key without a number.
        if (!settings.contains(words[i]) || i + 1 == words.size())
            throw ContentError(line.place, "\"{}\" is no setting with a number", words[i]);
        settings[words[i]] = line.real(words[i + 1]);
    }
    return settings;
}

/// Hertz, or a note such as "F#5".
double frequencyOf(const SourceLine& line, const std::string& pitch) {
    // A letter's index in this string is its semitone above C: E is 4, F is 5, A is 9. Other text
    // is read as hertz.
    const std::size_t semitone = std::string_view("C D EF G A B").find(pitch.empty() ? '?' : pitch[0]);
    if (semitone == std::string_view::npos) return line.real(pitch);
    const bool sharp = pitch.size() > 1 && pitch[1] == '#';
    const int octave = line.integer(pitch.substr(sharp ? 2 : 1));
    // Counted from A4 at 440 Hz: "F#5" is one octave up and 5 + 1 - 9 = -3 semitones, which gives
    // about 740 Hz.
    return 440 * std::exp2(octave - 4 + (static_cast<int>(semitone) + sharp - 9) / 12.0);
}

/// A wave's value after that many cycles. Noise is low-passed at its pitch, so it has no shape.
using WaveShape = double (*)(double cycles);

// Adds up sines as far as the seventh harmonic, each at 1/n of the strength. A stride of 2 leaves
// the odd ones, which make a square.
double overtones(double cycles, int stride) {
    double sum = 0;
    for (int n = 1; n <= 7; n += stride) sum += std::sin(FULL_TURN * n * cycles) / n;
    return sum * 0.7;
}

WaveShape shapeOf(const SourceLine& line, const std::string& wave) {
    const std::map<std::string, WaveShape> shapes = {
        {"noise", nullptr},
        {"sine", [](double c) { return std::sin(FULL_TURN * c); }},
        {"triangle", [](double c) { return std::asin(std::sin(FULL_TURN * c)) * 4 / FULL_TURN; }},
        {"square", [](double c) { return overtones(c, 2); }},
        {"saw", [](double c) { return overtones(c, 1); }},
        {"pulse", [](double c) { return (overtones(c, 1) - overtones(c + 0.25, 1)) * 0.7; }},
        {"bell", [](double c) { return std::sin(FULL_TURN * c) * 0.75 + std::sin(FULL_TURN * 2.76 * c) * 0.25; }},
    };
    if (!shapes.contains(wave)) throw ContentError(line.place, "there is no wave \"{}\"", wave);
    return shapes.at(wave);
}

struct Tone {
    WaveShape shape;
    double fromHertz, toHertz;
    double start, seconds, attack, gain, wobbleHertz;

    // Rises in a straight line to 1 at `attack`, then falls along a square curve to 0 at
    // `seconds`: halfway through the fall it is 0.25. mixLayer makes sure that `seconds` is the
    // greater, so the fall has a length to divide by.
    double envelope(double time) const {
        return time < attack ? time / attack : std::pow(1 - (time - attack) / (seconds - attack), 2);
    }

    void mixInto(Audio& audio) const {
        const std::size_t first = audio.indexAt(start);
        const std::size_t count = audio.indexAt(seconds);
        audio.samples.resize(std::max(audio.samples.size(), first + count));
        // Seeded from the start, so that a recipe gives the same noise at each bake.
        std::minstd_rand hiss(first + 1);
        double cycles = 0, smoothed = 0, twiceSmoothed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const double time = static_cast<double>(i) / Audio::RATE;
            const double wobble = std::sin(FULL_TURN * wobbleHertz * time);
            // Cycles per sample. The pitch glides by equal ratios in equal times: from 440 to 880
            // Hz it passes about 622 Hz halfway.
            const double step = fromHertz * std::pow(toHertz / fromHertz, time / seconds) / Audio::RATE;
            double value;
            if (shape) {
                // Adding up the steps keeps the wave unbroken while its pitch moves.
                value = shape(cycles += step * (1 + 0.06 * wobble));
            } else {
                // The part of the way to its input that each of the two low-passes goes per
                // sample. A lower pitch lets less noise through, which the division by the root of
                // `follow` makes up for.
                const double follow = 1 - std::exp(-FULL_TURN * step);
                smoothed += follow * (2.0 * hiss() / hiss.max() - 1 - smoothed);
                twiceSmoothed += follow * (smoothed - twiceSmoothed);
                value = twiceSmoothed * 1.6 / std::sqrt(follow) * (1 + 0.5 * wobble);
            }
            audio.samples[first + i] += value * gain * envelope(time);
        }
    }
};

void mixLayer(const SourceLine& line, Audio& audio) {
    const auto words = line.words();
    if (words.size() < 2) throw ContentError(line.place, "a layer needs a wave and a pitch");
    auto set =
        readSettings(line, 2, {{"at", 0}, {"for", 0.1}, {"step", 0}, {"attack", 0.003}, {"gain", 1}, {"wobble", 0}});
    if (set["at"] < 0 || set["step"] < 0 || set["attack"] >= set["for"])
        throw ContentError(line.place, "the times do not fit");
    // Notes between commas start `step` seconds apart: with "at 0.1 step 0.08" they begin at 0.1,
    // 0.18 and so on. Without a step they form a chord.
    for (const std::string& note : orvel::StringUtil::split(words[1], ",")) {
        const auto glide = orvel::StringUtil::split(note, ">");
        Tone{shapeOf(line, words[0]),
             frequencyOf(line, glide.front()),
             frequencyOf(line, glide.back()),
             set["at"],
             set["for"],
             set["attack"],
             set["gain"],
             set["wobble"]}
            .mixInto(audio);
        set["at"] += set["step"];
    }
}

void addEcho(Audio& audio, double seconds) {
    const std::size_t delay = audio.indexAt(seconds);
    audio.samples.resize(audio.samples.size() + 5 * delay);
    // Reads samples that already hold echoes, so each repeat has 0.3 of the one before. The fifth
    // is down to about 0.0024, where the added room ends.
    for (std::size_t i = delay; i < audio.samples.size(); ++i) audio.samples[i] += audio.samples[i - delay] * 0.3f;
}

}  // namespace

std::map<std::string, Recipe> readRecipes(const std::vector<SourceLine>& lines) {
    std::map<std::string, Recipe> recipes;
    // Stays valid while sounds are added, because a std::map does not move its entries.
    Recipe* open = nullptr;
    for (const SourceLine& line : lines) {
        const auto words = line.words();
        if (words.empty()) continue;
        if (!line.text.starts_with(' ')) {
            if (recipes.contains(words[0])) throw ContentError(line.place, "there is a sound {} already", words[0]);
            open = &recipes[words[0]];
        }
        if (!open) throw ContentError(line.place, "a layer comes after the name of its sound");
        open->push_back(line);
    }
    return recipes;
}

Audio synthesise(const Recipe& recipe) {
    auto set = readSettings(recipe.front(), 1, {{"level", 0.7}, {"echo", 0}, {"loop", 0}});
    Audio audio;
    for (std::size_t i = 1; i < recipe.size(); ++i) mixLayer(recipe[i], audio);
    if (set["echo"] > 0) addEcho(audio, set["echo"]);
    if (set["loop"] > 0) audio.foldIntoLoop(set["loop"]);
    if (audio.samples.empty()) throw ContentError(recipe.front().place, "the sound has no layer");
    // Measured last, since echo and loop change the peak. A silent mix has no peak to divide by.
    if (audio.peak() > 0) audio.amplify(set["level"] / audio.peak());
    audio.limit();
    return audio;
}

}  // namespace bake
