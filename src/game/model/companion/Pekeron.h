#pragma once

#include "game/model/battler/Battler.h"

namespace game {

/// The battler through which the jellyfish companion cheers. It stands on the members' side but in no party.
class Pekeron : public Battler {
public:
    Pekeron();

    bool isPekeron() const override { return true; }
};

}  // namespace game
