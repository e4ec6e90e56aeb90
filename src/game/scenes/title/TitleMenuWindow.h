#pragma once

#include "game/view/ui/FacedButton.h"
#include "game/view/ui/FramedWindow.h"
#include "orvel/async/Future.h"

namespace game {

/// The few things that make sense outside play. Each opens over the menu, which stays.
/// - While what a button opened is open, the menu keeps only its frame, and says so through `sigCovered` so that its
///   owner hides its return button: they would show through the backdrop, a second 戻る among them.
class TitleMenuWindow : public FramedWindow {
public:
    using Opener = Future<> (*)();

    TitleMenuWindow();

    Signal<bool> sigCovered;

private:
    Ref<TextButton> addButton(const char* label, Opener open);
    Future<> openOver(Opener open);

    double _nextY = 40;
};

}  // namespace game
