/*
 * Queues dialogs and shows the front one. The front request stays in the queue while its view is
 * on the screen, and answer() removes both before the next one appears.
 */
#include "platform/native/NativeDialogs.h"

#include "platform/native/NativeStage.h"
#include "platform/native/StageText.h"
#include "platform/native/views/DialogView.h"

namespace platform {

// Defined here, where DialogView is a complete type; the header only declares it.
NativeDialogs::NativeDialogs() = default;
NativeDialogs::~NativeDialogs() = default;

void NativeDialogs::show(const Owner* owner, NativeDialog dialog, std::function<void(int)> onClosed) {
    const auto listener = onClosed ? std::make_shared<BoundFunction<int>>(std::move(onClosed)) : nullptr;
    if (listener) bindTo(owner, listener);
    _queue.push_back({std::move(dialog), listener});
    if (!_view) showNext();
}

void NativeDialogs::answer(int button) {
    if (_queue.empty()) throw IllegalOperationError("No dialog is waiting for an answer");
    const auto onClosed = std::move(_queue.front().onClosed);
    _queue.pop_front();
    // Cut off first, so the closing view cannot answer for the next dialog.
    _view->sigAnswer.removeAll();
    std::exchange(_view, nullptr)->removeFromParent();
    if (!_queue.empty()) showNext();
    // Called last, when queue and view agree again: the callback may itself ask for a dialog,
    // which then waits behind those already queued.
    if (onClosed) (*onClosed)(button);
}

void NativeDialogs::showNext() {
    NativeStage& stage = NativeStage::current();
    // Index 0 puts it beneath the banners of that layer.
    _view = stage.systemLayer().addChildAt(make<DialogView>(_queue.front().dialog), 0);
    _view->sigAnswer.add(this, &NativeDialogs::answer);
    if (StageText* field = stage.keyboardTarget()) field->releaseFocus();
}

}  // namespace platform
