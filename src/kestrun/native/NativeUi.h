#pragma once

#include <string>

#include "kestrun/Prelude.h"
#include "orvel/async/Future.h"

namespace kestrun {

/// The system's own modal dialogs, for what must reach the player whatever state the screen is in.
/// A device without them gets a drawn look-alike.
struct NativeUi {
    NativeUi() = delete;

    static Future<> showAlert(std::string title, std::string message, std::string label = "OK");
    /// True for the yes button.
    static Future<bool> showQuestionDialog(std::string title, std::string message, std::string yesLabel,
                                           std::string noLabel);
};

}  // namespace kestrun
