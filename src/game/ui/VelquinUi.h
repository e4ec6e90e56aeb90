#pragma once

#include <memory>
#include <string>
#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "orvel/async/Future.h"
#include "platform/display/Image.h"

namespace game {

class Item;
struct Job;

struct QuestionOptions {
    // The button turns yellow.
    bool strengthenYes = false;
    bool strengthenNo = false;
    bool bgDark = true;
    std::string title;
    Ref<Image> yesIcon;
    Ref<Image> noIcon;
};

/// Talks to the player outside the message window. Each future completes when its dialog has left the screen, which
/// may be after a change of scene. An empty title is none.
struct VelquinUi {
    VelquinUi() = delete;

    /// Shows the toasts and alerts that the rules send from now on, and tells of files that cannot be loaded.
    static void showPlayerMessages();

    static Future<> showAlert(const std::string& message, bool bgDark = true, const std::string& buttonLabel = "OK",
                              const std::string& title = {});
    /// The back key answers no.
    static Future<bool> showQuestion(const std::string& message, const std::string& yesLabel,
                                     const std::string& noLabel, const QuestionOptions& options = {});
    /// A banner that slides in from the left and leaves by itself.
    static Future<> notice(const std::string& message, const std::string& title = {}, Image* icon = nullptr,
                           int iconSize = 12);
    /// Replaces the toast before it.
    static void toast(const std::string& text, double seconds, int offsetY = 0);

    // Each of these is defined beside the window that it opens; on the top layer unless a container is given.
    static Future<> showGetGoldWindow(int amount, const std::string& title);
    static Future<> showGetItemWindow(std::shared_ptr<Item> item);
    static Future<> showGetMemberWindow(MemberPtr member);
    static Future<> showDetailStatus(MemberPtr member, DisplayObjectContainer* container);
    static Future<> showJobDetail(const Job* job);
    /// With `showItemType` the item's kind stands in place of the number held.
    static void showItemInfo(std::shared_ptr<Item> item, bool showItemType);
};

}  // namespace game
