#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// The offer, as high as its list of the effects that can be drawn.
class ConfirmLuckyBonusWindow : public FramedWindow {
public:
    ConfirmLuckyBonusWindow();

    Ref<TextField> tfExplain;
    Ref<Quad> quad_effect_bg;
    Ref<TextField> tfEffect;
    const Ref<cancelLockingButton> cancelButton = make<cancelLockingButton>();
    const Ref<TextButton> StartLuckyButton_ = make<TextButton>(ButtonFace::YELLOW, "ボーナスを発動する", 150, 35, 12);
};

/// The roulette. Its OK button is disabled until the final text has bounced.
class LuckyBonusWindow : public FramedWindow {
public:
    LuckyBonusWindow();

    /// Cycles through the effects.
    Future<> roll(double seconds);
    Future<> setFinalText(int effectId);
    /// The id goes round.
    void setText(int effectId);

    Ref<TextField> tfExplain;
    Ref<Quad> quad_effect_bg;
    Ref<TextField> tfEffect;
    const Ref<ShortOkButton> ShortOkButton_ = make<ShortOkButton>();
};

}  // namespace game
