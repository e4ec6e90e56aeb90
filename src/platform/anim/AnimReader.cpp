/*
 * Reads `animation.json` into timelines in two stages. `readTimelines` loads the atlases, then
 * goes down from timelines to layers to keys, and back into `timelineNamed` wherever a key shows
 * another timeline. Sounds are just noted as cues on the way, and `makeSounds` fills them in
 * before `read` gives the timelines to the bundle. Throughout, `_place` records the steps down to
 * the current key, so that an error can say where it arose.
 */
#include "platform/anim/AnimReader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <filesystem>

#include "platform/core/Unicode.h"
#include "platform/display/Color.h"

namespace platform {

namespace {

constexpr double RADIANS_PER_DEGREE = std::numbers::pi / 180;
/// Three steps of the place are one level of timelines inside each other.
constexpr std::size_t DEEPEST_PLACE = 3 * 16;

// Ties a JSON key to the track it feeds; the number read is multiplied by `unit`. "scale" stands
// in the table twice because it feeds two tracks.
struct NumberProperty {
    const char* key;
    AnimTrack AnimLayer::* track;
    double unit = 1;
};

constexpr std::array<NumberProperty, 10> NUMBER_PROPERTIES{{
    {"x", &AnimLayer::x},
    {"y", &AnimLayer::y},
    {"scale", &AnimLayer::scaleX},
    {"scale", &AnimLayer::scaleY},
    {"scaleX", &AnimLayer::scaleX},
    {"scaleY", &AnimLayer::scaleY},
    {"rotation", &AnimLayer::rotation, RADIANS_PER_DEGREE},
    {"skewX", &AnimLayer::skewX, RADIANS_PER_DEGREE},
    {"skewY", &AnimLayer::skewY, RADIANS_PER_DEGREE},
    {"alpha", &AnimLayer::alpha},
}};

FormatError unknown(std::string_view kind, std::string_view name) {
    return FormatError(fmt::format("there is no {} \"{}\"", kind, printable(name)));
}

template <class Value>
Value choose(std::string_view kind, const std::string& name, const std::map<std::string_view, Value>& choices) {
    const auto found = choices.find(name);
    if (found == choices.end()) throw unknown(kind, name);
    return found->second;
}

std::uint32_t readColor(const std::string& text) {
    if (const auto color = parseColor(text)) return *color;
    throw unknown("colour", text);
}

Point readPoint(const Json& pair) {
    return {pair.at(0).get<double>(), pair.at(1).get<double>()};
}

// Checks the range as a double, since casting a number too large for an int is undefined.
// Fractions are cut off: 3.7 becomes 3, but with 10 frames 10.5 is refused.
int readFrame(const Json& number, int lastFrame) {
    const double frame = number.get<double>();
    if (frame < 1 || frame > lastFrame) throw unknown("frame", number.dump());
    return static_cast<int>(frame);
}

// An empty result means "hold", a jump at the next key; a key that names no ease moves linearly.
std::optional<Easing> readEasing(const Json& key) {
    const std::string name = key.value("ease", "linear");
    if (name == "hold") return {};
    if (const auto easing = easingNamed(name)) return easing;
    throw unknown("ease", name);
}

Filter readFilter(const Json& source) {
    const std::string type = source.at("type");
    const double blur = source.value("blur", 4.0);
    const double alpha = source.value("alpha", 1.0);
    if (type == "blur") return BlurFilter{blur, blur};
    if (type == "glow")
        return GlowFilter{readColor(source.value("color", "#FFFFFF")), alpha, blur, blur,
                          source.value("strength", 2.0)};
    if (type == "shadow") {
        return DropShadowFilter{source.value("distance", 4.0),
                                source.value("angle", 45.0) * RADIANS_PER_DEGREE,
                                readColor(source.value("color", "#000000")),
                                alpha,
                                blur,
                                blur,
                                source.value("strength", 1.0)};
    }
    if (type != "color") throw unknown("filter", type);
    return ColorMatrixFilter()
        .adjustSaturation(source.value("saturation", 0.0))
        .adjustBrightness(source.value("brightness", 0.0));
}

AnimLook::Text readText(const Json& source) {
    AnimLook::Text text{source.at("string")};
    text.format.fontName = source.value("font", "standard_font");
    text.format.fontSize = source.value("size", text.format.fontSize);
    text.format.bold = source.value("bold", false);
    text.format.leading = source.value("leading", 0.0);
    text.format.hAlign = choose<HAlign>("alignment", source.value("align", "center"),
                                        {{"left", HAlign::LEFT}, {"center", HAlign::CENTER}, {"right", HAlign::RIGHT}});
    if (source.contains("width")) text.width = source.at("width").get<double>();
    return text;
}

/// The properties that change at once, other than the subject.
void readStyle(const Json& key, AnimLook& look) {
    // Style carries over from key to key, so only what this key names is changed.
    look.isVisible = key.value("visible", look.isVisible);
    if (key.contains("anchor")) look.anchor = readPoint(key.at("anchor"));
    if (key.contains("blend")) {
        look.blendMode = choose<BlendMode>("blend", key.at("blend"),
                                           {{"normal", BlendMode::NORMAL},
                                            {"add", BlendMode::ADD},
                                            {"screen", BlendMode::SCREEN},
                                            {"multiply", BlendMode::MULTIPLY}});
    }
    if (key.contains("filters")) {
        // The list is replaced as a whole, so an empty array takes all filters away.
        look.filters.clear();
        for (const Json& filter : key.at("filters")) look.filters.push_back(readFilter(filter));
    }
}

// Each track gets a key only where its property is named, so the easing leads to the next key that
// names the same property, which may be several keys on.
void readMoves(const Json& key, int frame, AnimLayer& layer) {
    const std::optional<Easing> easing = readEasing(key);
    for (const auto& [name, track, unit] : NUMBER_PROPERTIES) {
        // {"scale": 2, "scaleX": 3} gives 3 across and 2 down. Adding both to scaleX would put two
        // keys on one frame, and the blend leading there would aim at the first.
        const bool isOverridden =
            std::string_view(name) == "scale" && key.contains(track == &AnimLayer::scaleX ? "scaleX" : "scaleY");
        if (key.contains(name) && !isOverridden) (layer.*track).add({frame, key.at(name).get<double>() * unit, easing});
    }
    if (key.contains("tint")) layer.tint.add({frame, static_cast<double>(readColor(key.at("tint"))), easing});
}

// A label runs until the frame before the next one: "a" on 1 and "b" on 11 of 30 frames become 1
// to 10 and 11 to 30. Of two labels on one frame the first gets an empty run, which `findSequence`
// finds but `sequenceAt` does not.
std::vector<AnimSequence> readSequences(const Json& labels, int totalFrames) {
    std::vector<AnimSequence> sequences;
    for (const auto& [label, frame] : labels.items())
        sequences.push_back({label, readFrame(frame, totalFrames), totalFrames});
    std::ranges::stable_sort(sequences, {}, &AnimSequence::startFrame);
    for (std::size_t index = 1; index < sequences.size(); ++index)
        sequences[index - 1].endFrame = sequences[index].startFrame - 1;
    return sequences;
}

}  // namespace

// `_root` is read with the help of the other two, so it must stay declared after them.
AnimReader::AnimReader(ZipArchive archive, std::string fileName)
    : _archive(std::move(archive)),
      _fileName(std::move(fileName)),
      _root(parseJson(asText(_archive.read("animation.json")), entryName("animation.json"))) {}

void AnimReader::readTimelines() {
    if (std::exchange(_hasTimelines, true)) return;
    try {
        // Atlases come first because keys look up their pictures while the timelines are read.
        for (const Json& name : _root.value("atlases", Json::array())) readAtlas(name);
        // Timelines that others have already pulled in come straight from the map here.
        for (const auto& [name, source] : _root.at("timelines").items()) timelineNamed(name);
        // Without a name in the description, "ui/hero.zip" gives "hero".
        _name = _root.value("name", std::filesystem::path(_fileName).stem().string());
    } catch (const std::exception& error) {
        throw placed(error);
    }
    // Freeing the description is no work for the frame loop either.
    _root = Json();
}

// Moves the timelines out, so a reader is good for one bundle.
AnimBundlePtr AnimReader::read() {
    readTimelines();
    makeSounds();
    return std::make_shared<AnimBundle>(_name, std::move(_timelines));
}

// Nothing pops `_place` when an error is thrown, so it still leads to the fault, as in `hero.zip,
// timeline walk, layer 2 arm, frame 5: there is no picture "hand"`.
FormatError AnimReader::placed(const std::exception& error) {
    _place.insert(_place.begin(), _fileName);
    return FormatError(fmt::format("{}: {}", fmt::join(_place, ", "), error.what()));
}

void AnimReader::readAtlas(const std::string& name) {
    const std::string picture = name + ".png";
    const std::string description = name + ".xml";
    _atlases.push_back(TextureAtlas::parse(Texture::fromPng(_archive.read(picture), picture, 2),
                                           asText(_archive.read(description)), description));
}

AnimTimelinePtr AnimReader::timelineNamed(const std::string& name) {
    if (!_root.at("timelines").contains(name)) throw unknown("timeline", name);
    // The null entry marks the timeline as being read. Meeting it again, as when "a" shows "b" and
    // "b" shows "a", means a circle. The iterator outlives the nested reads, since inserting into
    // a map leaves its iterators valid.
    const auto [entry, isNew] = _timelines.try_emplace(name);
    if (entry->second) return entry->second;
    if (!isNew || _place.size() > DEEPEST_PLACE) throw FormatError("timelines lie inside each other without end");

    _place.push_back("timeline " + name);
    auto timeline = std::make_shared<AnimTimeline>();
    timeline->name = name;
    readTimeline(_root.at("timelines").at(name), *timeline);
    _place.pop_back();
    return entry->second = timeline;
}

void AnimReader::readTimeline(const Json& source, AnimTimeline& timeline) {
    // Must be read first: labels, stops, cues and keys are all checked against it.
    timeline.totalFrames = readFrame(source.at("frames"), 1'000'000);
    // The timeline's own rate goes before that of the whole description, and that before the
    // default of the struct.
    timeline.frameRate = source.value("frameRate", _root.value("frameRate", timeline.frameRate));
    timeline.loops = source.value("loop", true);
    timeline.sequences = readSequences(source.value("labels", Json::object()), timeline.totalFrames);
    for (const Json& frame : source.value("stops", Json::array()))
        timeline.stopFrames.push_back(readFrame(frame, timeline.totalFrames));
    for (const Json& cue : source.value("sounds", Json::array())) {
        const std::string name = cue.at("name");
        if (!_soundFiles.contains(name)) _soundFiles[name] = _archive.read(name + ".mp3");
        // `size()` is the index of the cue pushed next, whose sound stays null until `makeSounds`.
        // The place is copied because `_place` will have moved on by then.
        _soundCues.push_back({&timeline, timeline.sounds.size(), name, _place});
        timeline.sounds.push_back({readFrame(cue.at("frame"), timeline.totalFrames), nullptr});
    }
    for (const Json& layer : source.at("layers")) timeline.layers.push_back(readLayer(layer, timeline));
}

AnimLayer AnimReader::readLayer(const Json& source, const AnimTimeline& timeline) {
    AnimLayer layer{source.value("name", "")};
    _place.push_back(fmt::format("layer {} {}", timeline.layers.size() + 1, layer.name));
    // One look is carried through all keys and copied into the layer where it changes, so each
    // stored look is complete.
    AnimLook look;
    for (const Json& key : source.at("keys")) {
        const int frame = readFrame(key.at("frame"), timeline.totalFrames);
        _place.push_back(fmt::format("frame {}", frame));
        // Two keys may share a frame; the search in `lookAt` then finds the later one.
        if (frame < look.frame) throw FormatError("the keys are out of order");
        look.frame = frame;
        if (AnimLook::Subject subject = readSubject(key); !std::holds_alternative<std::monostate>(subject)) {
            look.subject = std::move(subject);
            look.subjectSince = frame;
            // A new subject ends an earlier "visible": false. `readStyle` runs afterwards, so the
            // same key can still hide it.
            look.isVisible = true;
        }
        readStyle(key, look);
        readMoves(key, frame, layer);
        // A key that only moves the layer leaves its look as it was, and the look in force stands for it.
        if (layer.looks.empty() || !layer.looks.back().showsTheSameAs(look)) layer.looks.push_back(look);
        _place.pop_back();
    }
    _place.pop_back();
    layer.looks.shrink_to_fit();
    return layer;
}

// A key with several subjects shows the first in this order. "timeline" may start a nested read,
// during which `_place` grows further.
AnimLook::Subject AnimReader::readSubject(const Json& key) {
    if (key.contains("picture")) return pictureNamed(key.at("picture"));
    if (key.contains("timeline")) return timelineNamed(key.at("timeline"));
    if (key.contains("rect")) return readPoint(key.at("rect"));
    if (key.contains("text")) return readText(key.at("text"));
    return {};
}

// Atlases are searched in the order listed, so the first one with the name wins.
TexturePtr AnimReader::pictureNamed(const std::string& name) const {
    for (const TextureAtlasPtr& atlas : _atlases)
        if (TexturePtr picture = atlas->getTexture(name)) return picture;
    throw unknown("picture", name);
}

void AnimReader::makeSounds() {
    std::map<std::string, Ref<Sound>> sounds;
    for (const SoundCue& cue : std::exchange(_soundCues, {})) {
        Ref<Sound>& sound = sounds[cue.name];
        try {
            // Cues of one name share a Sound. The bytes are moved out for the first, and later
            // cues find the Sound made and do not touch them.
            if (!sound) sound = make<Sound>(std::move(_soundFiles.at(cue.name)), cue.name + ".mp3");
        } catch (const std::exception& error) {
            // `_place` is empty again once the timelines are read, so the cue brings its own.
            _place = cue.place;
            throw placed(error);
        }
        cue.timeline->sounds[cue.index].sound = sound;
    }
    _soundFiles.clear();
}

}  // namespace platform
