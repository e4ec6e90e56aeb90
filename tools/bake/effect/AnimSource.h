#pragma once

#include <map>
#include <set>

#include "bake/picture/PictureFolder.h"

namespace bake {

/// The words of a line of a *.anim file, with its continuation lines joined and its parameters filled in.
struct AnimStatement {
    SourceLine line;
    std::vector<std::string> words;
};

/// Hands out the words of a statement from left to right.
class WordCursor {
public:
    explicit WordCursor(const AnimStatement& statement, std::size_t first = 0) : _statement(statement), _next(first) {}

    bool isAtEnd() const { return _next >= _statement.words.size(); }
    /// Throws a ContentError when the statement has ended.
    const std::string& word();
    int integer() { return _statement.line.integer(word()); }
    double real() { return _statement.line.real(word()); }
    Point point() { return {real(), real()}; }

private:
    const AnimStatement& _statement;
    std::size_t _next;
};

struct TimelineSource {
    std::string name;
    Place place;
    int frames = 1;
    bool loops = true;
    /// Logical units to a length of the source.
    double unit = 1;
    /// The part of the clip that its film strip shows.
    Rectangle box;
    /// Where the layers' own (0, 0) lies in the clip.
    Point origin;
    /// Its layers, labels and sounds.
    std::vector<AnimStatement> statements;

    /// A part is only baked into a bundle whose other timelines show it.
    bool isPart() const { return name.starts_with('_'); }
};

/// A *.anim file with all that it uses and its templates expanded. docs/content.md describes the format.
class AnimSource {
public:
    AnimSource(Sources& sources, const std::string& path);

    /// In the order of their lines.
    const std::vector<TimelineSource>& timelines() const { return _timelines; }
    const TimelineSource* findTimeline(const std::string& name) const;
    const PictureFolder& pictures() const { return _pictures; }

private:
    struct Template {
        std::vector<std::string> parameters;
        std::vector<AnimStatement> body;
    };

    void use(const std::string& path, const Place& namedAt);
    void readFile(const std::string& path, const Place& namedAt);
    void read(const AnimStatement& statement);
    void beginTimeline(const AnimStatement& statement);
    void expand(const Template& pattern, const AnimStatement& call);

    Sources& _sources;
    PictureFolder _pictures;
    std::set<std::string> _usedFiles;
    std::map<std::string, Template> _templates;
    std::set<std::string> _beingExpanded;
    std::vector<TimelineSource> _timelines;
    double _unit = 1;
};

}  // namespace bake
