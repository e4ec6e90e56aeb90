#pragma once

#include <functional>
#include <optional>

#include "bake/effect/AnimSource.h"
#include "bake/effect/Motion.h"

namespace bake {

/// Gives {"picture": name} or {"timeline": name}, or throws a ContentError at the place.
using SubjectLookup = std::function<Json(const std::string& name, const Place& place)>;

/// Turns one copy of a layer's statement into its motion.
class LayerReader {
public:
    /// One for each copy that the statement asks for.
    static std::vector<Motion> readAll(const AnimStatement& statement, const TimelineSource& timeline,
                                       const SubjectLookup& lookUp);

private:
    /// Subjects that take turns; none while the layer is empty.
    struct FlipBook {
        std::vector<Json> pages;
        int framesEach = 2;
    };

    LayerReader(const AnimStatement& statement, const TimelineSource& timeline, const SubjectLookup& lookUp, int copy,
                int copies);

    Motion read();
    void readSubject();
    bool readKeyWord(const std::string& word);
    bool readLayerWord(const std::string& word);
    void beginKey(const std::string& word);
    std::string choice();
    double number();
    void set(const std::string& property, double value);

    void applyFade();
    void applyDirection();
    void applyPlacement();
    void layOutSubjects();
    MotionTrack& track(const std::string& property);

    const SourceLine& _line;
    const TimelineSource& _timeline;
    const SubjectLookup& _lookUp;
    WordCursor _cursor;
    int _copy;
    int _copies;
    int _scattersRead = 0;

    int _frame = 1;
    std::string _ease = "linear";
    std::string _openingEase = "linear";
    bool _isKeyBare = false;
    /// The latest key that set nothing, with its ease: every property stands still up to it.
    std::pair<int, std::string> _pause{1, "linear"};
    Motion _motion;
    std::map<int, FlipBook> _books;

    Point _centre;
    double _size = 1;
    double _squash = 1;
    /// Degrees clockwise from the right, added to the property "angle".
    double _direction = 0;
    bool _facesDirection = false;
    /// The frames that fading in and fading out take.
    std::optional<std::pair<int, int>> _fade;
};

}  // namespace bake
