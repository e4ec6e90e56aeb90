#pragma once

#include <string>

#include "game/model/Prelude.h"
#include "platform/text/TextField.h"

namespace game {

/// Lends the name fields of the long member lists from screen to screen.
struct MemberNameFieldManager {
    MemberNameFieldManager() = delete;

    /// 87 by 20, size 10, centred at the top. A new field is white; a pooled one keeps its colour and position.
    static Ref<TextField> getOrCreate(const std::string& name);
    /// The pooled field as it was put in, or null.
    static Ref<TextField> getFromPoll(const std::string& name);
    static void putPool(TextField* field);
    static void clear();
};

}  // namespace game
