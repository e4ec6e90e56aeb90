#include "kestrun/native/NativeUi.h"

#include "kestrun/display/dialog/Dialogs.h"
#include "kestrun/native/BackKeyLock.h"
#include "platform/native/NativeDialogs.h"

namespace kestrun {
namespace {

/// Completes with the index of the pressed button.
Future<int> askPlayer(NativeDialog dialog) {
    const Completer<int> answer;
    const auto onClosed = [answer](int button) {
        BackKeyLock::release();
        answer.complete(button);
    };
    BackKeyLock::acquire();
    if (NativeDialogs::current().supported) {
        NativeDialogs::current().show(nullptr, std::move(dialog), onClosed);
    } else {
        Dialogs::pseudoNative(dialog.title, dialog.message, dialog.buttons, onClosed);
    }
    return answer.future();
}

}  // namespace

Future<> NativeUi::showAlert(std::string title, std::string message, std::string label) {
    return askPlayer({std::move(title), std::move(message), {std::move(label)}});
}

Future<bool> NativeUi::showQuestionDialog(std::string title, std::string message, std::string yesLabel,
                                          std::string noLabel) {
    // The system names the pressed button by its label, so two of one label both mean yes.
    const bool bothMeanYes = NativeDialogs::current().supported && yesLabel == noLabel;
    const int button = co_await askPlayer({title, message, {yesLabel, noLabel}});
    co_return button == 0 || (button == 1 && bothMeanYes);
}

}  // namespace kestrun
