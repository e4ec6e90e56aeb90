/*
 * Turns one layer line into a motion for each copy: keys for its properties and the subject shown
 * from each frame on. The line is read afresh for every copy, because choices, ranges and scatters
 * give copies different values. Reading only collects tracks, pages and settings; the apply steps
 * then work the settings into the tracks. Until applyPlacement(), positions are in lengths of the
 * source and relative to the layer's centre.
 */
#include "bake/effect/LayerReader.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <ranges>
#include <utility>

#include "platform/display/Color.h"

namespace bake {
namespace {

const std::map<std::string, std::string> EASE_WORDS = {{"linear", "linear"},
                                                       {"hold", "hold"},
                                                       {"in", "easeIn"},
                                                       {"out", "easeOut"},
                                                       {"inout", "easeInOut"},
                                                       {"back", "easeOutBack"},
                                                       {"bounce", "easeOutBounce"},
                                                       {"elastic", "easeOutElastic"}};

const std::map<std::string, std::string> PROPERTY_WORDS = {{"x", "x"},         {"y", "y"},          {"sx", "scaleX"},
                                                           {"sy", "scaleY"},   {"rot", "rotation"}, {"skew", "skewX"},
                                                           {"alpha", "alpha"}, {"far", "far"},      {"angle", "angle"}};

/// Irrational steps spread any number of copies evenly; each "~" of a line takes the next, so that they do not agree.
constexpr std::array SCATTER_STEPS = {0.618034, 0.414214, 0.732051, 0.236068, 0.316625, 0.872983, 0.141593};

// The value a property holds at frame 1 if the line sets it only later.
double restingValue(const std::string& property) {
    if (property == "tint") return 0xFFFFFF;
    return property == "alpha" || property.starts_with("scale") ? 1 : 0;
}

std::vector<std::string> splitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    for (const auto part : std::views::split(text, separator)) parts.emplace_back(part.begin(), part.end());
    return parts;
}

// The count must be known before any copy is read, since a range is shared out among all of them.
// The search skips the first word, so a subject called "ring" is not taken for a count.
int countCopies(const AnimStatement& statement) {
    for (WordCursor cursor(statement, 1); !cursor.isAtEnd();) {
        const std::string& word = cursor.word();
        if (word == "copies" || word == "ring" || word == "burst") return cursor.integer();
    }
    return 1;
}

}  // namespace

std::vector<Motion> LayerReader::readAll(const AnimStatement& statement, const TimelineSource& timeline,
                                         const SubjectLookup& lookUp) {
    std::vector<Motion> motions;
    const int copies = countCopies(statement);
    for (int copy = 0; copy < copies; ++copy)
        motions.push_back(LayerReader(statement, timeline, lookUp, copy, copies).read());
    return motions;
}

LayerReader::LayerReader(const AnimStatement& statement, const TimelineSource& timeline, const SubjectLookup& lookUp,
                         int copy, int copies)
    : _line(statement.line), _timeline(timeline), _lookUp(lookUp), _cursor(statement), _copy(copy), _copies(copies) {}

Motion LayerReader::read() {
    readSubject();
    while (!_cursor.isAtEnd()) {
        const std::string& word = _cursor.word();
        if (!readKeyWord(word) && !readLayerWord(word))
            throw ContentError(_line.place, "a layer knows no word \"{}\"", word);
    }
    // The flight is worked out in lengths of the source, so applyDirection() must come before
    // applyPlacement() scales x and y. applyFade() may empty the last book, so it must come before
    // layOutSubjects().
    applyFade();
    applyDirection();
    applyPlacement();
    layOutSubjects();
    // In a loop a layer may run over the end if the line's own last key is at most one frame past
    // it, such as 25 of 24. The delay does not count in this test.
    const bool mayWrap = _timeline.loops && _frame <= _timeline.frames + 1;
    if (_motion.lastFrame() > _timeline.frames && !mayWrap)
        throw ContentError(_line.place, "the layer reaches frame {} of {}", _motion.lastFrame(), _timeline.frames);
    return std::move(_motion);
}

void LayerReader::readSubject() {
    _isKeyBare = false;
    FlipBook& book = _books[_frame] = {};
    const std::string subject = choice();
    if (subject == "rect") {
        // applyPlacement() brings the unit only to positions, so a rectangle's sides take it here.
        book.pages.push_back({{"rect", {number() * _timeline.unit, number() * _timeline.unit}}});
    } else if (subject == "text") {
        book.pages.push_back({{"text", {{"size", number()}, {"string", choice()}}}});
    } else {
        const std::size_t slash = subject.find('/');
        // "a,b/3" turns a page every 3 frames. A step of 0 would keep the loop in layOutSubjects()
        // from ever moving on, hence the minimum of 1.
        if (slash != std::string::npos) book.framesEach = std::max(1, _line.integer(subject.substr(slash + 1)));
        for (const std::string& name : splitAt(subject.substr(0, slash), ','))
            book.pages.push_back(_lookUp(name, _line.place));
    }
}

bool LayerReader::readKeyWord(const std::string& word) {
    if (word.starts_with('@')) {
        beginKey(word);
    } else if (EASE_WORDS.contains(word)) {
        // An ease stays in force for later keys. What this frame has already set gets it too, so
        // "x 5 out" and "out x 5" mean the same.
        _ease = EASE_WORDS.at(word);
        if (_frame == 1) _openingEase = _ease;
        for (auto& [property, each] : _motion.tracks)
            if (each.keys.contains(_frame)) each.keys[_frame].ease = _ease;
    } else if (PROPERTY_WORDS.contains(word)) {
        set(PROPERTY_WORDS.at(word), number());
    } else if (word == "scale") {
        // Read once for both, because a second number() would take the next word.
        const double scale = number();
        set("scaleX", scale);
        set("scaleY", scale);
    } else if (word == "tint") {
        const std::string digits = choice();
        const auto colour = parseColor("#" + digits);
        if (!colour) throw ContentError(_line.place, "\"{}\" is not a colour", digits);
        set("tint", *colour);
    } else if (word == "show") {
        readSubject();
    } else if (word == "off") {
        _books[_frame] = {};
    } else {
        return false;
    }
    return true;
}

bool LayerReader::readLayerWord(const std::string& word) {
    if (word == "copies") {
        _cursor.word();
    } else if (word == "ring" || word == "burst") {
        // Four copies get 0, 90, 180 and 270 degrees. A "ring" also turns each copy that way, a
        // "burst" does not.
        _direction = 360.0 * _copy / _cursor.integer();
        _facesDirection = word == "ring";
    } else if (word == "delay") {
        _motion.delay = std::max(0, static_cast<int>(std::lround(number())));
    } else if (word == "at") {
        _centre = {number(), number()};
    } else if (word == "size") {
        _size = number();
    } else if (word == "squash") {
        _squash = number();
    } else if (word == "fade") {
        _fade = {_cursor.integer(), _cursor.integer()};
    } else if (word == "anchor") {
        _motion.style["anchor"] = {number(), number()};
    } else if (word == "add") {
        _motion.style["blend"] = "add";
    } else {
        return false;
    }
    return true;
}

void LayerReader::beginKey(const std::string& word) {
    const int frame = _line.integer(word.substr(1));
    if (frame <= _frame) throw ContentError(_line.place, "{} does not come after frame {}", word, _frame);
    // A bare key is a pause: in "x 0 @10 @20 x 50" frame 10 is remembered, and set() then puts x =
    // 0 there, so x rests until 10 and moves from 10 to 20.
    if (std::exchange(_isKeyBare, true)) _pause = {_frame, _ease};
    _frame = frame;
}

std::string LayerReader::choice() {
    const std::vector<std::string> choices = splitAt(_cursor.word(), '|');
    // Copies count from 0 and go round the choices: with "a|b|c" copy 3 gets "a" again.
    return choices[_copy % choices.size()];
}

double LayerReader::number() {
    const std::string word = choice();
    const auto between = [&](std::size_t mark, std::size_t markLength, double share) {
        return std::lerp(_line.real(word.substr(0, mark)), _line.real(word.substr(mark + markLength)), share);
    };
    // "10..30" over three copies gives 10, 20 and 30; a single copy takes the left end.
    if (const std::size_t dots = word.find(".."); dots != std::string::npos)
        return between(dots, 2, _copies > 1 ? _copy / (_copies - 1.0) : 0);
    // Nothing here is random, so a bake can be repeated. Copy 0 gets the middle, 20 for "10~30";
    // with a step of 0.618034 copy 1 comes to 1.118034, keeps 0.118034 and gets about 12.36.
    if (const std::size_t tilde = word.find('~'); tilde != std::string::npos)
        return between(tilde, 1, std::fmod(0.5 + _copy * SCATTER_STEPS[_scattersRead++ % SCATTER_STEPS.size()], 1));
    return _line.real(word);
}

void LayerReader::set(const std::string& property, double value) {
    auto& keys = track(property).keys;
    // track() makes sure of a key at frame 1, so there is a last one to read.
    const auto [lastFrame, last] = *keys.rbegin();
    if (lastFrame < _pause.first) keys[_pause.first] = {last.value, _pause.second};
    keys[_frame] = {value, _ease};
    _isKeyBare = false;
}

MotionTrack& LayerReader::track(const std::string& property) {
    MotionTrack& result = _motion.tracks[property];
    result.keys.try_emplace(1, restingValue(property), _openingEase);
    return result;
}

void LayerReader::applyFade() {
    if (!_fade) return;
    const auto [framesIn, framesOut] = *_fade;
    if (1 + framesIn > _frame - framesOut) throw ContentError(_line.place, "the layer is too short for its fade");
    auto& keys = track("alpha").keys;
    const double peak = keys.at(1).value;
    // With the last key at 20, "fade 3 5" gives 0 at frame 1, the peak at 4 and 15, and 0 at 20.
    // Other alpha keys are dropped.
    keys = {{1, {0}}};
    keys[1 + framesIn] = keys[_frame - framesOut] = {peak};
    // Without a fade-out the key just made at the last frame must keep the peak.
    if (framesOut == 0) return;
    keys[_frame] = {0};
    _books[_frame] = {};
}

/// Turns "far" and "angle" into x and y. A straight flight keeps its keys; a curve gets one on every frame.
void LayerReader::applyDirection() {
    // Asked first, because track() creates a missing track.
    const bool hasDistance = _motion.tracks.contains("far");
    const MotionTrack distance = track("far");
    const MotionTrack angle = track("angle");
    _motion.tracks.erase("far");
    _motion.tracks.erase("angle");
    if (_facesDirection) track("rotation").transform(1, _direction + angle.valueAt(1));
    if (!hasDistance) return;

    const MotionTrack x = std::exchange(track("x"), {});
    const MotionTrack y = std::exchange(track("y"), {});
    // If angle, x and y stay fixed, the position follows the distance alone, so the distance's
    // keys and eases carry over. A curve is sampled on every frame instead, and "linear" is enough
    // between samples.
    const bool isStraight = angle.keys.size() == 1 && x.keys.size() == 1 && y.keys.size() == 1;
    for (int frame = 1; frame <= _frame; ++frame) {
        if (isStraight && !distance.keys.contains(frame)) continue;
        const std::string ease = isStraight ? distance.keys.at(frame).ease : "linear";
        const double radians = (_direction + angle.valueAt(frame)) * std::numbers::pi / 180;
        const double far = distance.valueAt(frame);
        // With "far 100" at 90 degrees and a squash of 0.5, x stays and y grows by 50.
        _motion.tracks["x"].keys[frame] = {x.valueAt(frame) + far * std::cos(radians), ease};
        _motion.tracks["y"].keys[frame] = {y.valueAt(frame) + far * std::sin(radians) * _squash, ease};
    }
}

void LayerReader::applyPlacement() {
    const double unit = _timeline.unit;
    track("x").transform(unit, (_timeline.origin.x + _centre.x) * unit);
    track("y").transform(unit, (_timeline.origin.y + _centre.y) * unit);
    if (_size == 1) return;
    track("scaleX").transform(_size, 0);
    track("scaleY").transform(_size, 0);
}

void LayerReader::layOutSubjects() {
    // Pages count from the layer's own start, so the delay comes off: 24 frames with a delay of 4
    // need pages up to frame 20, unless a key lies later.
    const int end = std::max(_frame, _timeline.frames - _motion.delay) + 1;
    for (auto entry = _books.begin(); entry != _books.end(); ++entry) {
        const auto& [start, book] = *entry;
        _motion.subjects[start] = book.pages.empty() ? Json() : book.pages.front();
        if (book.pages.size() < 2) continue;
        const int until = std::next(entry) == _books.end() ? end : std::next(entry)->first;
        // Pages a and b for 3 frames each, from 1 until 10, give a at 1, b at 4 and a at 7.
        for (int frame = start; frame < until; frame += book.framesEach)
            _motion.subjects[frame] = book.pages[(frame - start) / book.framesEach % book.pages.size()];
    }
}

}  // namespace bake
