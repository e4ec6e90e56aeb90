#pragma once

#include "game/view/ui/FramedWindow.h"
#include "game/view/ui/Gauges.h"
#include "orvel/async/Future.h"

namespace game {

/// A small panel of the companion's level and experience.
class PirukeExpComponent : public FramedWindow {
public:
    /// Make it before the record gains the experience.
    PirukeExpComponent();

    /// Counts up for a second from what it shows, and then shows the record again.
    Future<> addExp(int addValue);

    Ref<TextField> tfLevel;
    Ref<NWLongGuageHp> meterExp;
    Ref<TextField> tfExp;

private:
    void showRecord();
    void refresh(double exp, int level);

    int _displayLevel = 1;
    double _displayExp = 0;
};

}  // namespace game
