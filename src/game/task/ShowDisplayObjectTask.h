#pragma once

#include <functional>
#include "game/task/ModalTask.h"
#include "kestrun/display/button/SpriteButton.h"

namespace game {

/// Shows any object in the middle of the screen, with a button under it that closes it.
class ShowDisplayObjectTask : public ModalTask<> {
public:
    using Factory = std::function<Ref<DisplayObject>()>;

    ShowDisplayObjectTask(Ref<DisplayObject> object, DisplayObjectContainer* container)
        : ShowDisplayObjectTask([object] { return object; }, container) {}
    /// The object is made only when the backdrop has faded in.
    ShowDisplayObjectTask(Factory factory, DisplayObjectContainer* container)
        : ModalTask(container), _factory(std::move(factory)) {}

    template <class Window>
    static Ref<ShowDisplayObjectTask> of(DisplayObjectContainer* container) {
        return make<ShowDisplayObjectTask>(Factory([] { return make<Window>(); }), container);
    }

    /// While a window that the object opened lies over it, whose backdrop the button would show through.
    void setButtonVisible(bool visible);

    double darkAlpha = 0.5;
    /// An OK button, which ignores the back key, in place of the return button.
    bool isOkButton = false;
    bool hideToBottom = true;

private:
    Future<> run() override;

    Factory _factory;
    Ref<SpriteButton> _button;
};

}  // namespace game
