/*
 * Bakes each named sound to an MP3 and checks the scores against each other. planSounds makes one
 * job for the melodies and one for each of soundNames; a job renders its sound, encodes it and
 * writes the result, with a sheet of seam figures if it loops. bakeSound takes the same way
 * through renderSound and encode, but hands the MP3 back. The kind of a sound follows from where
 * its name is found, and decides how its loudness is set.
 */
#include "bake/sound/SoundStep.h"

#include <algorithm>
#include <tuple>

#include "platform/core/Bytes.h"

#include "bake/sound/LoopSeam.h"
#include "bake/sound/Melody.h"
#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"

namespace bake {
namespace {

// The average loudness that each piece of music is brought to, so that none stands out when the
// game changes from one to another.
constexpr double MUSIC_RMS = 0.13;
constexpr double JINGLE_PEAK = 0.8;
constexpr double SHORTEST_MUSIC = 30;
constexpr double LONGEST_MUSIC = 90;
/// Notes in a row that one tune may share with another: a quoted motif, not a copy.
constexpr int LONGEST_QUOTE = 15;

Audio renderMusic(Sources& sources, const std::string& path) {
    Audio audio = renderScore(sources, path, true);
    // Checked after the loop is closed, so the time is that of one round. Exactly 30 or 90 seconds
    // pass.
    if (audio.seconds() < SHORTEST_MUSIC || audio.seconds() > LONGEST_MUSIC)
        throw ContentError({path}, "music lasts {} to {} seconds, not {:.1f}", SHORTEST_MUSIC, LONGEST_MUSIC,
                           audio.seconds());
    audio.amplify(MUSIC_RMS / audio.rms());
    // Scaling by the average may lift single peaks too high, so the limit comes after it.
    audio.limit();
    return audio;
}

Audio renderJingle(Sources& sources, const std::string& path) {
    // The field has to be a whole line with another before it, as both line breaks are part of the
    // search.
    const bool loops = sources.read(path).find("\nR:loop\n") != std::string::npos;
    Audio audio = renderScore(sources, path, loops);
    // The smaller gain wins, so neither bound is passed. With a peak of 0.5 and an RMS of 0.1 the
    // gains are 1.6 and 1.3, and 1.3 is taken.
    audio.amplify(std::min(JINGLE_PEAK / audio.peak(), MUSIC_RMS / audio.rms()));
    return audio;
}

/// A sound as it is baked, and whether and where it loops.
struct Rendered {
    Audio audio;
    bool loops = false;
    // Where encode reports a bad seam.
    Place place;
    // Stays 0 for effects, which have no bars, and for scores without a meter.
    double barSeconds = 0;
};

// Looks in the music first, then in the jingles, then through the recipe files. soundNames refuses
// a name that occurs twice, so the order does not hide a sound from planSounds.
Rendered renderSound(Sources& sources, const std::string& name, const Place& namedAt) {
    if (const std::string path = "sound/music/" + name + ".abc"; sources.exists(path))
        return {renderMusic(sources, path), true, {path}, secondsPerBar(sources, path)};
    if (const std::string path = "sound/jingles/" + name + ".abc"; sources.exists(path))
        return {renderJingle(sources, path),
                sources.read(path).find("\nR:loop\n") != std::string::npos,
                {path},
                secondsPerBar(sources, path)};
    for (const std::string& path : sources.list("sound", ".sfx")) {
        const auto recipes = readRecipes(sources.lines(path));
        if (!recipes.contains(name)) continue;
        const SourceLine& title = recipes.at(name).front();
        return {synthesise(recipes.at(name)), std::ranges::count(title.words(), "loop") > 0, title.place};
    }
    throw ContentError(namedAt, "there is no sound {}", name);
}

/// The MP3, and for a loop the figures of its seam as the game decodes it. A seam that a listener hears is refused.
std::pair<std::string, std::string> encode(const Rendered& sound) {
    std::string mp3 = sound.audio.encodeMp3();
    if (!sound.loops) return {std::move(mp3), ""};
    // Measured on the decoded MP3 and not on the samples that went in, because encoding changes
    // them.
    const LoopSeam seam = measureSeam(decodeMp3(mp3), sound.barSeconds);
    if (const std::string fault = seam.fault(); !fault.empty())
        throw ContentError(sound.place, "{}; {}", fault, seam.describe());
    return {std::move(mp3), seam.describe() + "\n"};
}

/// Refuses a tune that copies another's; gives each tune's nearest neighbour.
std::string compareMelodies(Sources& sources) {
    const std::vector<std::string> paths = sources.list("sound/music", ".abc");
    std::vector<std::vector<int>> tunes;
    for (const std::string& path : paths) tunes.push_back(melodyOf(sources.lines(path)));
    std::string figures;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        int closest = 0;
        // A tune that shares nothing with the others is listed as its own nearest, with 0 notes.
        std::size_t nearest = i;
        for (std::size_t j = 0; j < paths.size(); ++j) {
            if (j == i) continue;
            const int shared = longestSharedRun(tunes[i], tunes[j]);
            // Each pair comes up twice, since both tunes want a nearest neighbour. The one later
            // in the list is blamed. A run of 15 notes passes, 16 are refused.
            if (shared > LONGEST_QUOTE && j < i)
                throw ContentError({paths[i]}, "its melody follows {} for {} notes in a row; each tune needs its own",
                                   paths[j], shared);
            if (shared > closest) std::tie(closest, nearest) = std::tuple(shared, j);
        }
        figures += fmt::format("{:26} {:4} notes; closest {} ({} notes in a row)\n", stemOf(paths[i]), tunes[i].size(),
                               stemOf(paths[nearest]), closest);
    }
    return figures;
}

}  // namespace

std::vector<Job> planSounds(Sources& sources) {
    std::vector<Job> jobs;
    jobs.push_back({"melodies", [](JobContext& job) {
                        job.writeSheet("sound/melodies.txt", platform::asBytes(compareMelodies(job)));
                    }});
    for (const std::string& name : soundNames(sources))
        jobs.push_back({name, [name](JobContext& job) {
                            auto [mp3, figures] = encode(renderSound(job, name, {}));
                            job.write("sound/" + name + ".mp3", std::move(mp3));
                            if (!figures.empty()) job.writeSheet("sound/" + name + ".txt", platform::asBytes(figures));
                        }});
    return jobs;
}

std::set<std::string> soundNames(Sources& sources) {
    std::set<std::string> names;
    const auto add = [&](const std::string& name, const Place& place) {
        // Names have to be unique across folders and kinds, as each becomes sound/NAME.mp3.
        if (!names.insert(name).second) throw ContentError(place, "there is a sound {} already", name);
    };
    for (const std::string& path : sources.list("sound", ".abc")) add(stemOf(path), {path});
    for (const std::string& path : sources.list("sound", ".sfx"))
        for (const auto& [name, recipe] : readRecipes(sources.lines(path))) add(name, recipe.front().place);
    return names;
}

std::string bakeSound(Sources& sources, const std::string& name, const Place& namedAt) {
    // The seam of a loop is still checked here; just its figures are dropped.
    return encode(renderSound(sources, name, namedAt)).first;
}

}  // namespace bake
