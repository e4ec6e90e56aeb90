#pragma once

#include <memory>
#include <vector>

namespace game {

class Battler;
class Enemy;
class Member;

/// Battlers are shared and compared by identity. Always create them with std::make_shared.
using BattlerPtr = std::shared_ptr<Battler>;
using EnemyPtr = std::shared_ptr<Enemy>;
using MemberPtr = std::shared_ptr<Member>;

using BattlerList = std::vector<BattlerPtr>;
using EnemyList = std::vector<EnemyPtr>;
using MemberList = std::vector<MemberPtr>;

}  // namespace game
