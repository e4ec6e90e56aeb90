#pragma once

#include "game/model/record/UserData.h"
#include "game/model/stage/StageState.h"

/// The flags by which scripts remember the story. Local ones belong to the map in play; without one they are all off.
namespace game::Flags {

inline BitSet& global() {
    return UserData::current().gflags;
}

inline BitSet* localOrNull() {
    const auto& state = UserData::current().currentStageState;
    return state ? state->lflags() : nullptr;
}

inline bool isGlobalOn(int flag) {
    return global().get(flag);
}

inline bool isLocalOn(int flag) {
    const BitSet* flags = localOrNull();
    return flags && flags->get(flag);
}

inline void setLocal(int flag, bool on = true) {
    if (BitSet* flags = localOrNull()) flags->set(flag, on);
}

}  // namespace game::Flags
