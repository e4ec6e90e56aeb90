#pragma once

#include "kestrun/Prelude.h"
#include "platform/native/StageText.h"

namespace kestrun {

/// Knows the overlays' native fields, which float above everything, so that a drawn dialog can hide them.
struct XStageTextManager {
    XStageTextManager() = delete;

    static void add(StageText* field);
    static void remove(StageText* field);
    static void hideAll();
    /// Also those whose overlay was hidden.
    static void showAll();
};

}  // namespace kestrun
