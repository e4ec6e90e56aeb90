#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"

namespace platform {

class DialogView;

struct NativeDialog {
    std::string title;
    std::string message;
    /// The first is the main one.
    std::vector<std::string> buttons = {"OK"};
};

/// The system's modal dialogs, drawn above the game one at a time, in the order of asking.
class NativeDialogs : public Owner {
public:
    /// The answer when the back key has closed the dialog.
    static constexpr int DISMISSED = -1;

    NativeDialogs();
    ~NativeDialogs();

    static NativeDialogs& current() { return single<NativeDialogs>(); }

    /// `onClosed` gets the index of the pressed button, unless its owner has gone by then.
    void show(const Owner* owner, NativeDialog dialog, std::function<void(int)> onClosed = {});
    /// The one on the screen, or null.
    const NativeDialog* shown() const { return _queue.empty() ? nullptr : &_queue.front().dialog; }
    /// Closes the one on the screen as that button would.
    void answer(int button);

    /// A test turns it off to play a device without such dialogs.
    bool supported = true;

private:
    struct Request {
        NativeDialog dialog;
        std::shared_ptr<BoundFunction<int>> onClosed;
    };

    void showNext();

    std::deque<Request> _queue;
    Ref<DialogView> _view;
};

}  // namespace platform
