/*
 * Lets the player tick entries in a window and hands back the chosen ones, or an empty optional
 * when going back is allowed and used. The constructor only stores the settings; run() builds the
 * window from them and connects its signals before it waits.
 */
#include "game/task/member/ShowChoiceItemWindowTask.h"

#include "game/view/member/ChoiceItemWindow.h"

namespace game {

ShowChoiceItemWindowTask::ShowChoiceItemWindowTask(DisplayObjectContainer* container, std::string message,
                                                   ChoiceDatas datas, orvel::Range range, bool enableCancel,
                                                   MemberPtr showMember, ChoiceDatas checkedDatas)
    : ModalTask(container),
      _message(std::move(message)),
      _datas(std::move(datas)),
      _range(range),
      _enableCancel(enableCancel),
      _showMember(std::move(showMember)),
      _checkedDatas(std::move(checkedDatas)) {}

Future<std::optional<ChoiceDatas>> ShowChoiceItemWindowTask::run() {
    const auto window = make<ChoiceItemWindow>(_message, _datas, _range, _enableCancel, _showMember, _checkedDatas);
    const double hiddenY = -400;
    fadeInBackdrop(0.7);
    dropIn(window, {.x = 5, .from = hiddenY, .to = 5});
    // A chosen list is always wrapped, so even one without entries differs from going back.
    window->sigChoice.add(this, [this](const ChoiceDatas& chosen) { close(std::optional(chosen)); });
    // Without cancelling, no signal here gives an empty answer. cutDownList() relies on this when
    // it reads the value unchecked.
    if (_enableCancel)
        closeOn(window->sigReturn, std::optional<ChoiceDatas>());
    else
        swallowBackKey();

    const std::optional<ChoiceDatas> chosen = co_await answer();
    co_await Futures::parallel(fadeOutBackdrop(), liftOut(window, {.to = hiddenY}));
    co_return chosen;
}

// Registers itself again whenever it is called, so the next press is swallowed too.
void ShowChoiceItemWindowTask::swallowBackKey() {
    BackKeyHandler::addBackKeyFunc(this, &ShowChoiceItemWindowTask::swallowBackKey);
}

}  // namespace game
