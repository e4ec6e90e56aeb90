/*
 * Plans one job for each animation file and lets a caller check that a bundle has a timeline. A
 * job reads the source, writes the archive and then draws the film strips. The strips come from
 * the archive's own bytes, so the sheets show what was baked and not what the source says.
 */
#include "bake/effect/EffectStep.h"

#include "bake/effect/BundleWriter.h"
#include "bake/effect/FilmStrip.h"
#include "bake/picture/ContactSheet.h"
#include "platform/anim/AnimBundle.h"
#include "platform/core/Runtime.h"

namespace bake {
namespace {

constexpr std::size_t STRIPS_PER_SHEET = 20;

std::string withoutExtension(const std::string& path) {
    return path.substr(0, path.rfind('.'));
}

void writeFilmStrips(JobContext& job, const std::string& name, const AnimSource& source, const AnimBundle& bundle) {
    std::vector<std::vector<Picture>> sheets;
    for (const TimelineSource& timeline : source.timelines()) {
        if (timeline.isPart()) continue;
        // A full sheet makes the next one start: 41 timelines give sheets of 20, 20 and 1, named
        // NAME.png, NAME-2.png and NAME-3.png.
        if (sheets.empty() || sheets.back().size() == STRIPS_PER_SHEET) sheets.emplace_back();
        // The box is in lengths of the source, the baked clip in logical units.
        const Rectangle box = timeline.box.scaled(timeline.unit);
        sheets.back().push_back({fmt::format("{}, {} frames", timeline.name, timeline.frames),
                                 filmStrip(bundle.getTimeline(timeline.name), box)});
    }
    for (std::size_t index = 0; index < sheets.size(); ++index)
        job.writeSheet(index == 0 ? name + ".png" : fmt::format("{}-{}.png", name, index + 1),
                       contactSheet(sheets[index]));
}

void bakeBundle(JobContext& job, const std::string& path) {
    const std::string name = withoutExtension(path);
    const AnimSource source(job, path);
    const Bytes zip = BundleWriter(job, source).write(stemOf(path));
    job.write(name + ".zip", zip);

    // The strips need a Runtime, so it is made before the bundle is opened and outlives it.
    const Runtime runtime;
    writeFilmStrips(job, name, source, *AnimBundle::fromZip(zip, name + ".zip"));
}

}  // namespace

std::vector<Job> planEffects(Sources& sources) {
    std::vector<Job> jobs;
    for (const std::string& path : sources.list("effect", ".anim")) {
        if (stemOf(path).starts_with('_')) continue;
        // The path is captured by value because the job outlives this loop. "effect/ui/map.anim"
        // gives the job "ui/map".
        jobs.push_back(
            {withoutExtension(path.substr(path.find('/') + 1)), [path](JobContext& job) { bakeBundle(job, path); }});
    }
    return jobs;
}

void requireTimeline(Sources& sources, const std::string& bundleFile, const std::string& timeline,
                     const Place& namedAt) {
    const std::string path = "effect/" + withoutExtension(bundleFile) + ".anim";
    // exists() comes last, so a name refused for its form adds no input.
    if (!bundleFile.ends_with(".zip") || bundleFile.starts_with('_') || !sources.exists(path))
        throw ContentError(namedAt, "there is no bundle \"{}\"", bundleFile);
    const AnimSource source(sources, path);
    const TimelineSource* found = source.findTimeline(timeline);
    // A part counts as missing, since a bundle holds it only if another timeline shows it.
    if (!found || found->isPart()) throw ContentError(namedAt, "{} has no timeline \"{}\"", bundleFile, timeline);
}

}  // namespace bake
