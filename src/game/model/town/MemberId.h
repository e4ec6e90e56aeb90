#pragma once

#include "game/model/Prelude.h"

namespace game {

/// The story characters, as flags of UserData::members.
namespace MemberId {
enum : int { KENJU, SARUBAN, KUROE, YONZO, PIRUKE, YURUBE, RUZAVU, CHILD, OBAKE };
}

}  // namespace game
