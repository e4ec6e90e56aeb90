/*
 * Opens dialogs, notices and toasts over the game, and forwards the messages of the rules to them.
 * The alert and the question each wrap a dialog in a task whose future goes to the caller. The
 * toast needs no future and keeps only a weak hold on the newest one.
 */
#include "game/ui/VelquinUi.h"

#include "game/assets/UnloadableNotice.h"
#include "game/model/util/PlayerMessages.h"
#include "game/ui/dialog/ImportantToast.h"
#include "game/ui/dialog/VxDialogs.h"
#include "game/ui/dialog/VxNoticeDisplay.h"

namespace game {

// Each call adds its listeners anew, so a second call would show every message twice.
void VelquinUi::showPlayerMessages() {
    PlayerMessages& messages = PlayerMessages::current();
    messages.sigToast.add([](const std::string& text, double seconds) { Toast::show(text, seconds); });
    messages.sigAlert.add(
        [](const std::string& message, const std::string& title) { showAlert(message, true, "OK", title); });
    UnloadableNotice::start();
}

Future<> VelquinUi::showAlert(const std::string& message, bool bgDark, const std::string& buttonLabel,
                              const std::string& title) {
    return make<ShowVxDialogTask>(make<VxAlertDialog>(message, title, buttonLabel), bgDark)->start();
}

Future<bool> VelquinUi::showQuestion(const std::string& message, const std::string& yesLabel,
                                     const std::string& noLabel, const QuestionOptions& options) {
    return make<ShowVxDialogTask>(make<VxQuestionDialog>(message, yesLabel, noLabel, options), options.bgDark)->start();
}

Future<> VelquinUi::notice(const std::string& message, const std::string& title, Image* icon, int iconSize) {
    // The title alone decides between the two displays; the icon and its size go to either.
    return title.empty() ? VxSimpleNoticeDisplay::show(message, icon, iconSize)
                         : VxNoticeDisplay::show(title, message, icon, iconSize);
}

void VelquinUi::toast(const std::string& text, double seconds, int offsetY) {
    // A type of its own gives this reference its own slot in single().
    struct NewestToast {
        WeakRef<ImportantToast> toast;
    };
    WeakRef<ImportantToast>& newest = single<NewestToast>().toast;
    // The reference is weak, so it reads as null once the last toast is gone, and then there is
    // nothing to remove.
    if (newest) newest->removeFromParent();
    // offsetY moves the toast down from 140: an offset of 20 puts it at y 160.
    newest = $(make<ImportantToast>(text, seconds)).pos(15, 140 + offsetY).untouchable().addTo($o()->topLayer());
}

}  // namespace game
