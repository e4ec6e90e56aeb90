/*
 * Turns an animation file and all that it names with "use" into one flat list of timelines. Lines
 * are joined into statements and then handled in order: a template's body is stored, a call fills
 * it in and reads it as if it stood there, and other statements go to the timeline begun last. So
 * a template must be defined before it is called, and a unit set before the timelines it is for.
 * Templates and timelines are shared by all the files, while the unit starts at 1 in each.
 */
#include "bake/effect/AnimSource.h"

#include <algorithm>
#include <utility>

namespace bake {
namespace {

/// A line that begins with a key continues the one above it.
std::vector<AnimStatement> statementsOf(const std::vector<SourceLine>& lines) {
    std::vector<AnimStatement> statements;
    for (const SourceLine& line : lines) {
        const std::vector<std::string> words = line.words();
        if (words.empty()) continue;
        // The statement keeps the place of its first line, so an error in a continued line is
        // reported there.
        if (statements.empty() || !words.front().starts_with('@')) statements.push_back({line, {}});
        std::ranges::copy(words, std::back_inserter(statements.back().words));
    }
    return statements;
}

// Only lower-case letters belong to a parameter's name: with "w" as 10, "$w2" becomes "102".
std::string withArguments(std::string word, const std::map<std::string, std::string>& arguments, const Place& place) {
    for (std::size_t start = word.find('$'); start != std::string::npos; start = word.find('$', start)) {
        const std::size_t end = word.find_first_not_of("abcdefghijklmnopqrstuvwxyz", start + 1);
        const std::string name = word.substr(start + 1, std::min(end, word.size()) - start - 1);
        const auto argument = arguments.find(name);
        if (argument == arguments.end()) throw ContentError(place, "there is no parameter \"{}\"", name);
        word.replace(start, name.size() + 1, argument->second);
        // Going on behind the inserted text keeps a "$" in an argument from being filled in again.
        start += argument->second.size();
    }
    return word;
}

}  // namespace

const std::string& WordCursor::word() {
    if (isAtEnd()) throw ContentError(_statement.line.place, "\"{}\" needs more after it", _statement.words.back());
    return _statement.words[_next++];
}

AnimSource::AnimSource(Sources& sources, const std::string& path) : _sources(sources), _pictures(sources) {
    use(path, {});
}

const TimelineSource* AnimSource::findTimeline(const std::string& name) const {
    const auto found = std::ranges::find(_timelines, name, &TimelineSource::name);
    return found == _timelines.end() ? nullptr : &*found;
}

void AnimSource::use(const std::string& path, const Place& namedAt) {
    // The path is entered before the file is read, so files that use each other do not recurse for
    // ever, and a second "use" does nothing.
    if (!_usedFiles.insert(path).second) return;
    if (!PictureFolder::isPictureFile(path)) return readFile(path, namedAt);
    // Reading it here reports a missing picture file at the line that names it.
    _sources.read(path, namedAt);
    _pictures.addFile(path);
}

void AnimSource::readFile(const std::string& path, const Place& namedAt) {
    // A used file must neither inherit the unit of the file that names it nor change it, hence the
    // reset here and the restoring at the end.
    const double outerUnit = std::exchange(_unit, 1);
    Template* openTemplate = nullptr;
    for (const AnimStatement& statement : statementsOf(_sources.lines(path, namedAt))) {
        const std::vector<std::string>& words = statement.words;
        if (words.front() == "end") {
            openTemplate = nullptr;
        } else if (words.front() == "define") {
            const auto [entry, isNew] = _templates.try_emplace(WordCursor(statement, 1).word());
            if (!isNew) throw ContentError(statement.line.place, "there is a template \"{}\" already", entry->first);
            openTemplate = &entry->second;
            openTemplate->parameters.assign(words.begin() + 2, words.end());
        } else if (openTemplate) {
            // The body is stored unread, so a mistake in it shows only when the template is
            // called.
            openTemplate->body.push_back(statement);
        } else {
            read(statement);
        }
    }
    if (openTemplate) throw ContentError({path}, "the last template has no \"end\"");
    _unit = outerUnit;
}

void AnimSource::read(const AnimStatement& statement) {
    const Place& place = statement.line.place;
    WordCursor cursor(statement);
    const std::string& first = cursor.word();
    if (first == "use") {
        while (!cursor.isAtEnd()) use(resolvePath(place.file, cursor.word()), place);
    } else if (first == "unit") {
        _unit = cursor.real();
    } else if (first == "timeline") {
        beginTimeline(statement);
    } else if (const auto pattern = _templates.find(first); pattern != _templates.end()) {
        // Built-in words are tried first, so a template called "unit" would never be reached.
        expand(pattern->second, statement);
    } else if (_timelines.empty()) {
        throw ContentError(place, "\"{}\" stands outside any timeline", first);
    } else {
        _timelines.back().statements.push_back(statement);
    }
}

void AnimSource::beginTimeline(const AnimStatement& statement) {
    const Place& place = statement.line.place;
    WordCursor cursor(statement, 1);
    TimelineSource timeline{.name = cursor.word(), .place = place, .frames = cursor.integer(), .unit = _unit};
    if (findTimeline(timeline.name)) throw ContentError(place, "there is a timeline \"{}\" already", timeline.name);
    if (timeline.frames < 1) throw ContentError(place, "a timeline needs a frame");
    while (!cursor.isAtEnd()) {
        const std::string& option = cursor.word();
        if (option == "once") {
            timeline.loops = false;
        } else if (option == "box") {
            timeline.box.width = cursor.real();
            timeline.box.height = cursor.real();
        } else if (option == "from") {
            timeline.box.x = cursor.real();
            timeline.box.y = cursor.real();
        } else if (option == "origin") {
            timeline.origin = cursor.point();
        } else if (option == "centred" || option == "standing") {
            // This takes the box as read so far, so "box" has to come first: "box 80 40 centred"
            // puts the origin at (40, 20), "box 80 40 standing" at (40, 40).
            timeline.origin = {timeline.box.width / 2,
                               option == "centred" ? timeline.box.height / 2 : timeline.box.height};
        } else {
            throw ContentError(place, "a timeline has no option \"{}\"", option);
        }
    }
    // Film strips leave parts out, so a part may go without a box.
    if (!timeline.isPart() && (timeline.box.width <= 0 || timeline.box.height <= 0))
        throw ContentError(place, "\"{}\" needs a box for its film strip", timeline.name);
    _timelines.push_back(std::move(timeline));
}

void AnimSource::expand(const Template& pattern, const AnimStatement& call) {
    const std::string& name = call.words.front();
    if (call.words.size() != pattern.parameters.size() + 1)
        throw ContentError(call.line.place, "\"{}\" takes {} words", name, pattern.parameters.size());
    // The name stays in the set while the body is read, which also catches a template that comes
    // back to itself through another one.
    if (!_beingExpanded.insert(name).second) throw ContentError(call.line.place, "\"{}\" uses itself", name);

    std::map<std::string, std::string> arguments;
    WordCursor cursor(call, 1);
    for (const std::string& parameter : pattern.parameters) arguments[parameter] = cursor.word();
    // Each statement is copied, since filling in its words must leave the body unchanged for the
    // next call.
    for (AnimStatement statement : pattern.body) {
        for (std::string& word : statement.words) word = withArguments(word, arguments, statement.line.place);
        read(statement);
    }
    _beingExpanded.erase(name);
}

}  // namespace bake
