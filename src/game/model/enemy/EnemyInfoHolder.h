#pragma once

#include "game/model/enemy/EnemyInfo.h"

namespace game {

/// The enemies of a battle that starts without a group. The master data must be loaded.
class EnemyInfoHolder {
public:
    EnemyInfoHolder() = delete;

    static const EnemyInfo* OOKAMI();
    static const EnemyInfo* INOSHISHI();
    static const EnemyInfo* KOUMORI();
};

}  // namespace game
