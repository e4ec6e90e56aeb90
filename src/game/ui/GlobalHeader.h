#pragma once

#include <optional>

#include "game/ui/frame/SlidingBar.h"

namespace game {

class GlobalHeaderVIew;

/// The strip above the scenes with the soul rank, its experience, the stamina, the crystals and the gold.
class GlobalHeader : public SlidingBar {
public:
    static constexpr int HEIGHT = 35;

    /// Made on first use.
    static GlobalHeader* instance();
    /// What the header leaves of the drawable area.
    static Rectangle areaBelow();

    Future<> show() override;
    /// Hides it later, unless `show` is called meanwhile or the scene of that moment wants it.
    Future<> delayHide(double seconds);

    void refreshRank(int rank);
    /// Lets the gauge run for a second. The rank's number is left to `refreshRank`.
    Future<> addExp(int value);

    bool cancelDelayHide = false;

protected:
    GlobalHeader();

private:
    void refreshAll();
    void refreshMoney();
    void refreshExp();
    void showExp(double exp);
    void showTopRank();
    void refreshStamina();
    void refreshRecoveryText();

    Ref<GlobalHeaderVIew> _view;
    // What is shown, which lags behind the record while notices wait.
    int _currentExp = 0;
    int _currentMax = 0;
    int _currentRank = 0;
    std::optional<int> _recoverySeconds;
};

}  // namespace game
