/*
 * Shows the drawn dialogs one after another. The entry points build their window straight away and
 * hand it to one shared queue, which wraps it in a DrawnDialog and adds that to the stage, where
 * it opens by itself. When the window reports that it has closed, the queue takes the next one, so
 * a request made meanwhile only waits.
 */
#include "kestrun/display/dialog/Dialogs.h"

#include "kestrun/display/dialog/DrawnDialog.h"
#include "kestrun/display/util/DisplayObjectInitializer.h"
#include "platform/core/Runtime.h"
#include "platform/display/Stage.h"

namespace kestrun {
namespace {

class DialogQueue : public Owner {
public:
    void request(DrawnWindow* window, DialogPlacement placement) {
        _waiting.push_back({window, placement});
        if (!_isShowing) showNext();
    }

private:
    struct DialogSymbol {
        Ref<DrawnWindow> window;
        DialogPlacement placement;
    };

    void showNext() {
        // With nothing left the flag falls, so the next request is shown at once instead of
        // waiting for a close that never comes.
        _isShowing = !_waiting.empty();
        if (!_isShowing) return;
        // Copied, not referenced, since pop_back destroys the entry. Taken from the back: if B and
        // then C wait behind A, C follows A and B comes last.
        const auto [window, placement] = _waiting.back();
        _waiting.pop_back();

        Stage& stage = Stage::current();
        const auto dialog = make<DrawnDialog>(window, placement.isModal);
        // Connected before addTo, because entering the stage is what opens the window.
        dialog->sigCompleteClose().addOnce(this, &DialogQueue::showNext);
        $(dialog)
            .pos(stage.stageWidth() / 2 + placement.offsetX, stage.stageHeight() / 2 + placement.offsetY)
            .addTo(&stage);
    }

    std::vector<DialogSymbol> _waiting;
    bool _isShowing = false;
};

template <class Window, class... Args>
void requestDialog(DialogContent content, DialogPlacement placement, Args... args) {
    single<DialogQueue>().request(make<Window>(std::move(content), std::move(args)...), placement);
}

}  // namespace

void Dialogs::alert(std::string title, std::string message, DialogCallback callback, DialogPlacement placement) {
    requestDialog<AlertDialogWindow>({title, message}, placement, callback);
}

void Dialogs::alertWithImage(std::string title, std::string message, TexturePtr banner, DialogCallback callback,
                             DialogPlacement placement) {
    requestDialog<AlertDialogWindow>({title, message, banner}, placement, callback);
}

void Dialogs::confirm(std::string title, std::string message, DialogCallback onOk, DialogCallback onCancel,
                      DialogPlacement placement) {
    requestDialog<ConfirmDialogWindow>({title, message}, placement, onOk, onCancel);
}

void Dialogs::navigate(std::string title, std::string message, std::string url, TexturePtr banner,
                       DialogCallback onNavigate, DialogCallback onClose, DialogPlacement placement) {
    requestDialog<NavigationDialogWindow>({title, message, banner}, placement, url, onNavigate, onClose);
}

void Dialogs::pseudoNative(std::string title, std::string message, const std::vector<std::string>& labels,
                           std::function<void(int)> callback) {
    requestDialog<PseudoNativeDialogWindow>({title, message}, {}, labels, callback);
}

void Dialogs::error(const std::string& message, const Failure& error) {
    alert("エラー", message + " " + error.message());
}

bool Dialogs::isShowingDialog() {
    // Looking at the stage's direct children is enough, since showNext adds its dialogs there.
    return std::ranges::any_of(Stage::current().children(),
                               [](DisplayObject* child) { return as<DrawnDialog>(child); });
}

}  // namespace kestrun
