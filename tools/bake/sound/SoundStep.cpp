#include "bake/sound/SoundStep.h"

#include "bake/sound/Recipe.h"
#include "bake/sound/Score.h"

namespace bake {
namespace {

constexpr double MUSIC_RMS = 0.13;
constexpr double JINGLE_PEAK = 0.8;
constexpr double SHORTEST_MUSIC = 30;
constexpr double LONGEST_MUSIC = 90;

Audio renderMusic(Sources& sources, const std::string& path) {
    Audio audio = renderScore(sources, path, true);
    if (audio.seconds() < SHORTEST_MUSIC || audio.seconds() > LONGEST_MUSIC)
        throw ContentError({path}, "music lasts {} to {} seconds, not {:.1f}", SHORTEST_MUSIC, LONGEST_MUSIC,
                           audio.seconds());
    audio.amplify(MUSIC_RMS / audio.rms());
    audio.limit();
    return audio;
}

Audio renderJingle(Sources& sources, const std::string& path) {
    const bool loops = sources.read(path).find("\nR:loop\n") != std::string::npos;
    Audio audio = renderScore(sources, path, loops);
    audio.amplify(std::min(JINGLE_PEAK / audio.peak(), MUSIC_RMS / audio.rms()));
    return audio;
}

Audio renderSound(Sources& sources, const std::string& name, const Place& namedAt) {
    if (const std::string path = "sound/music/" + name + ".abc"; sources.exists(path))
        return renderMusic(sources, path);
    if (const std::string path = "sound/jingles/" + name + ".abc"; sources.exists(path))
        return renderJingle(sources, path);
    for (const std::string& path : sources.list("sound", ".sfx")) {
        const auto recipes = readRecipes(sources.lines(path));
        if (recipes.contains(name)) return synthesise(recipes.at(name));
    }
    throw ContentError(namedAt, "there is no sound {}", name);
}

}  // namespace

std::vector<Job> planSounds(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& name : soundNames(sources))
        jobs.push_back({name, [name](JobContext& job) { job.write("sound/" + name + ".mp3", bakeSound(job, name)); }});
    return jobs;
}

std::set<std::string> soundNames(Sources& sources) {
    std::set<std::string> names;
    const auto add = [&](const std::string& name, const Place& place) {
        if (!names.insert(name).second) throw ContentError(place, "there is a sound {} already", name);
    };
    for (const std::string& path : sources.list("sound", ".abc")) add(stemOf(path), {path});
    for (const std::string& path : sources.list("sound", ".sfx"))
        for (const auto& [name, recipe] : readRecipes(sources.lines(path))) add(name, recipe.front().place);
    return names;
}

std::string bakeSound(Sources& sources, const std::string& name, const Place& namedAt) {
    return renderSound(sources, name, namedAt).encodeMp3();
}

}  // namespace bake
