#pragma once

#include "game/model/Prelude.h"
#include "orvel/animation/OTween.h"
#include "orvel/async/Future.h"
#include "platform/display/Sprite.h"

namespace game {

class GlobalHeaderVIew;

/// The strip above the scenes with the soul rank, its experience, the stamina, the crystals and the gold.
class GlobalHeader : public Sprite {
public:
    static constexpr int HEIGHT = 35;

    /// Made on first use: invisible, and not on the display.
    static GlobalHeader* instance();

    /// Both complete when the slide has ended.
    Future<> show();
    Future<> hide();
    /// False while it slides.
    bool isShown() const;
    /// Hides it later, unless `show` is called meanwhile or the scene of that moment wants it.
    void delayHide(double seconds);
    /// Takes it off the display, so that the next scene that wants it shows it without a slide.
    void resetPosition();

    void refreshRank(int rank);
    /// Lets the gauge run for a second. The rank's number is left to `refreshRank`.
    Future<> addExp(int value);

    bool cancelDelayHide = false;

protected:
    GlobalHeader();

private:
    void refreshAll();
    void refreshExp();
    void showTopRank();
    void showExp(double exp);
    void refreshStamina();
    void refreshRecoveryText();
    Future<> slideTo(double y);

    Ref<GlobalHeaderVIew> _view;
    Ref<OTween> _slide;
    // What is shown, which lags behind the record while notices wait.
    int _currentExp = 0;
    int _currentMax = 0;
    int _currentRank = 0;
    std::optional<int> _recoverySeconds;
};

}  // namespace game
