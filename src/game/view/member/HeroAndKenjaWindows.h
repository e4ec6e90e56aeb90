#pragma once

#include "game/view/ui/FramedWindow.h"

namespace game {

struct Evolution;

/// Announces that creatures can now evolve into the hero and the sage.
class MessageUnlockHeroAndKenjaWinView : public FramedWindow {
public:
    MessageUnlockHeroAndKenjaWinView();

    Ref<TextField> tfExplain;
};

/// The jobs that evolve into each of the two.
class WinHeroAndKenjaEvolutionListWinView : public FramedWindow {
public:
    WinHeroAndKenjaEvolutionListWinView();

private:
    void addJobRow(const std::string& caption, const Evolution& recipe, double y);
};

}  // namespace game
