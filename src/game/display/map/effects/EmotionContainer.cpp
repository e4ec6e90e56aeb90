/*
 * Shows animated balloons by number: the number picks a table row, and the clip named there is
 * added as a child and started.
 */
#include "game/display/map/effects/EmotionContainer.h"

#include "kestrun/display/util/DisplayObjectInitializer.h"

namespace game {
namespace {

struct Emotion {
    std::string_view animationName;
    bool loops;
    double offsetX = 0;
};

// The index is the number callers pass, so the order of the rows must not change.
constexpr Emotion EMOTIONS[] = {
    {"effect_ase", true},     {"effect_bikkuri", true},    {"effect_hatena", true},   {"effect_heart", true},
    {"effect_musical", true}, {"effect_pika", false, 3.5}, {"effect_tenteni", false},
};

}  // namespace

void EmotionContainer::addEmotion(int emotion, double x, double y) {
    if (emotion < 0 || emotion >= std::ssize(EMOTIONS))
        throw ArgumentError(fmt::format("There is no emotion {}", emotion));
    const Emotion& kind = EMOTIONS[emotion];
    const auto clip = _bundle->createExAnimClip(kind.animationName);
    // Emotion 5 at (100, 40) ends up at (103.5, 32).
    $(clip).scale(3).smoothing(TextureSmoothing::NONE).pos(x + kind.offsetX, y - 8).untouchable().addTo(this);
    clip->setLoop(kind.loops);
    clip->play();
}

}  // namespace game
