#pragma once

#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// The field's further menu: supporters, tactics, the log, key items and settings.
class MapEtcMenuPanel : public FramedWindow {
public:
    MapEtcMenuPanel();

    Signal<> sigClose;

private:
    Future<> watchSupporters();
    Future<> chooseTactics();
    Future<> showLog();
    Future<> showValuables();
    Future<> showSettings();
};

}  // namespace game
