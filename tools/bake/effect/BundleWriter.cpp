/*
 * Bakes the timelines of a source into one archive. Each layer line goes through LayerReader,
 * which asks subjectNamed() for what it shows; that draws a picture or bakes another timeline on
 * the spot. The walk over the timelines thus also collects the pictures, so the atlas and the JSON
 * can only be made after it. Sounds go into the archive as their lines are read.
 */
#include "bake/effect/BundleWriter.h"

#include "bake/effect/LayerReader.h"
#include "bake/picture/PackedAtlas.h"
#include "bake/sound/SoundStep.h"

namespace bake {
namespace {

constexpr int FRAME_RATE = 24;

int readCueFrame(WordCursor& cursor, const TimelineSource& timeline, const Place& place) {
    // Without a number the cue falls on frame 1; frames count from 1 up to and including the last.
    const int frame = cursor.isAtEnd() ? 1 : cursor.integer();
    if (frame < 1 || frame > timeline.frames) throw ContentError(place, "there is no frame {}", frame);
    return frame;
}

}  // namespace

Bytes BundleWriter::write(const std::string& name) && {
    // Parts are passed over here and get in only when a layer names them.
    for (const TimelineSource& timeline : _source.timelines())
        if (!timeline.isPart()) addTimeline(timeline);

    const PackedAtlas atlas = packAtlas("atlas", _pictures);
    _archive.add("atlas.png", atlas.image.encodePng());
    _archive.add("atlas.xml", toBytes(atlas.xml));
    const Json root = {{"name", name}, {"frameRate", FRAME_RATE}, {"atlases", {"atlas"}}, {"timelines", _timelines}};
    _archive.add("animation.json", toBytes(writeJson(root)));
    return _archive.encode();
}

void BundleWriter::addTimeline(const TimelineSource& timeline) {
    // An earlier layer may have had this timeline baked already.
    if (_timelines.contains(timeline.name)) return;
    // The name is open while its statements are read, and subjectNamed() refuses an open one;
    // otherwise a timeline that shows itself would recurse without end.
    _openTimelines.insert(timeline.name);
    Json result = {{"frames", timeline.frames}, {"loop", timeline.loops}, {"layers", Json::array()}};
    for (const AnimStatement& statement : timeline.statements) addStatement(statement, timeline, result);
    _openTimelines.erase(timeline.name);
    _timelines[timeline.name] = std::move(result);
}

void BundleWriter::addStatement(const AnimStatement& statement, const TimelineSource& timeline, Json& result) {
    const Place& place = statement.line.place;
    WordCursor cursor(statement);
    const std::string& first = cursor.word();
    if (first == "label") {
        const std::string& name = cursor.word();
        if (result["labels"].contains(name)) throw ContentError(place, "there is a label \"{}\" already", name);
        result["labels"][name] = readCueFrame(cursor, timeline, place);
    } else if (first == "sound") {
        const std::string& name = cursor.word();
        addSound(name, place);
        result["sounds"].push_back({{"frame", readCueFrame(cursor, timeline, place)}, {"name", name}});
    } else {
        const SubjectLookup lookUp = std::bind_front(&BundleWriter::subjectNamed, this);
        // A line with copies gives several motions, and each becomes a layer of its own.
        for (const Motion& motion : LayerReader::readAll(statement, timeline, lookUp))
            result["layers"].push_back({{"keys", motion.toKeys(timeline.frames)}});
    }
}

/// A name that is both a picture and a timeline means the picture.
Json BundleWriter::subjectNamed(const std::string& name, const Place& place) {
    const bool isPicture = _source.pictures().contains(name);
    if (const TimelineSource* timeline = isPicture ? nullptr : _source.findTimeline(name)) {
        if (_openTimelines.contains(name)) throw ContentError(place, "\"{}\" lies inside itself", name);
        addTimeline(*timeline);
        return {{"timeline", name}};
    }
    // Layers that show the same picture share one entry in the atlas.
    if (std::ranges::find(_pictures, name, &Picture::name) == _pictures.end())
        _pictures.push_back(_source.pictures().draw(name, place));
    return {{"picture", name}};
}

void BundleWriter::addSound(const std::string& name, const Place& place) {
    // A sound may be cued many times but is baked and stored once.
    if (!_archive.contains(name + ".mp3")) _archive.add(name + ".mp3", toBytes(bakeSound(_sources, name, place)));
}

}  // namespace bake
