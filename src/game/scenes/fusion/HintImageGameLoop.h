#pragma once

#include "game/view/ui/FramedWindow.h"

namespace game {

/// The three things that the game goes round: adventure, creation and fusion.
class HintImageGameLoop : public FramedWindow {
public:
    HintImageGameLoop();

private:
    struct Keyword {
        const char* text;
    };
    using Piece = std::variant<const char*, Keyword, TexturePtr>;

    void addStep(int number, const std::vector<Piece>& firstLine, const std::vector<Piece>& secondLine);
    void addLine(const std::vector<Piece>& pieces, double y);
};

}  // namespace game
