#pragma once

#include "kestrun/display/dialog/DialogWindows.h"

namespace kestrun {

struct DialogPlacement {
    bool isModal = true;
    /// From the centre of the viewport.
    int offsetX = 0;
    int offsetY = 0;
};

/// The kit's drawn dialogs, above all layers and one at a time. Of those that wait, the latest comes next.
/// A callback may outlive whoever gave it, so it captures no bare `this`.
struct Dialogs {
    Dialogs() = delete;

    static void alert(std::string title, std::string message, DialogCallback callback = {},
                      DialogPlacement placement = {});
    static void alertWithImage(std::string title, std::string message, TexturePtr banner, DialogCallback callback = {},
                               DialogPlacement placement = {});
    static void confirm(std::string title, std::string message, DialogCallback onOk, DialogCallback onCancel,
                        DialogPlacement placement = {});
    static void navigate(std::string title, std::string message, std::string url, TexturePtr banner,
                         DialogCallback onNavigate = {}, DialogCallback onClose = {}, DialogPlacement placement = {});
    static void pseudoNative(std::string title, std::string message, const std::vector<std::string>& labels,
                             std::function<void(int)> callback);
    static void error(const std::string& message, const Failure& error);

    /// Until the last one has finished closing.
    static bool isShowingDialog();
};

}  // namespace kestrun
