#pragma once

#include <vector>

#include "game/hint/layout/HintContent.h"
#include "game/hint/layout/LayoutCommand.h"

namespace game {

/// Places the objects of a hint page line by line. Only a command ends a line: none is broken for its width.
class HintContentLayouter {
public:
    static constexpr int WIDTH = 300;
    static constexpr int MARGIN_LEFT = 10;
    static constexpr int MARGIN_RIGHT = 15;
    static constexpr int TEXT_WIDTH = WIDTH - MARGIN_LEFT - MARGIN_RIGHT;

    /// A picture file that cannot be loaded is left out.
    static HintPage createContent(std::vector<LayoutCommand> commands);

private:
    /// An object, or without one a space.
    struct Queued {
        Ref<DisplayObject> object;
        int space = 0;

        double advance() const { return object ? object->x() + object->width() : space; }
    };

    HintContentLayouter() = default;

    Future<> loadPictures(const std::vector<LayoutCommand>& commands) const;

    void execute(const CaptionCommand& command);
    void execute(const TextCommand& command);
    void execute(const ImageCommand& command) { _queue.push_back({command.image}); }
    void execute(const ImagePathCommand& command);
    void execute(const AlignCommand& command);
    void execute(const BreakLineCommand&) { breakLine(); }
    void execute(const SpaceXCommand& command) { _queue.push_back({.space = command.value}); }
    void execute(const SpaceYCommand& command) { _nextPlaceY += command.value; }
    void execute(const SetGapHCommand& command) { _gapH = command.value; }
    void execute(const SetGapVCommand& command) { _gapV = command.value; }

    void breakLine(bool indent = true);
    int lineStart(bool indent) const;

    Ref<HintContent> _content = make<HintContent>();
    std::vector<Queued> _queue;
    int _nextPlaceY = 12;
    int _gapV = 4;
    int _gapH = 0;
    HAlign _align = HAlign::LEFT;
};

}  // namespace game
