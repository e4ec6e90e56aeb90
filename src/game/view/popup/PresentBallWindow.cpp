/*
 * Shows the offered item's name, count and icon plate, and passes the pushes of its two buttons on
 * as the window's own signals. The handlers do nothing else: they neither start a video nor close
 * the window, so a listener has to act on sigPushOk and sigPushCacnel.
 */
#include "game/view/popup/PresentBallWindow.h"

#include "game/ui/Ui.h"
#include "game/view/item/IconPlate.h"

namespace game {

PresentBallWindow::PresentBallWindow(const ItemPtr& item) : FramedWindow(WIDTH, 200, "スペシャルプレゼント", 11) {
    addMessage("動画広告を見て、アイテムをゲットしよう！", 33, 11, HAlign::CENTER);
    tfName = $label(item->name(), 231, 20, 13).center().middle().pos(PADDING, 107).addTo(this);
    tfNum = $label(fmt::format("{}個", item->num), 231, 20, 12)
                .color(UiColors::LIGHT_YELLOW)
                .center()
                .middle()
                .pos(PADDING, 125)
                .addTo(this);
    $(make<IconPlate>(item)).centerX(WIDTH).y(58).addTo(this);

    ShortGetBallButton_->addIcon(Atlas_component_new::icon_movie0000(), 20);
    MiniButtonCancel2_->pushSound = SoundHolder::buttonCancel();
    addButtonRow({MiniButtonCancel2_, ShortGetBallButton_});
    ShortGetBallButton_->sigPush.add(this, [this] { sigPushOk.dispatch(); });
    MiniButtonCancel2_->sigPush.add(this, [this] { sigPushCacnel.dispatch(); });
}

}  // namespace game
