#pragma once

#include "game/hint/layout/HintContent.h"
#include "game/task/ModalTask.h"

namespace game {

/// Shows a hint page until the player closes it. On the top layer it hides the scene meanwhile.
///     co_await make<ShowHintWindowTask>(nullptr, HintContentSystem::knowledge, member)->start();
class ShowHintWindowTask : public ModalTask<> {
public:
    template <class Page, class... Args>
    ShowHintWindowTask(DisplayObjectContainer* container, Page page, Args... args)
        : ModalTask(container), _contentCreateFunc([=] { return page(args...); }) {}

    /// The window has landed.
    Signal<> sigShowHint;

protected:
    Future<> run() override;

private:
    HintPageFunction _contentCreateFunc;
};

/// The same on the top layer, whether or not a hint locks the page: `co_await
/// showHintPage(HintContentSystem::dailyShop)`.
template <class Page, class... Args>
Future<> showHintPage(Page page, Args... args) {
    return make<ShowHintWindowTask>(nullptr, std::move(page), std::move(args)...)->start();
}

}  // namespace game
