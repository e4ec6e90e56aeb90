#pragma once

#include "game/model/item/Item.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// The offer of an item for a reward video. A tap on the icon opens its details.
class PresentBallWindow : public FramedWindow {
public:
    static constexpr int WIDTH = 255;

    explicit PresentBallWindow(const ItemPtr& item);

    Ref<TextField> tfName;
    Ref<TextField> tfNum;
    const Ref<MiniButtonCancel2> MiniButtonCancel2_ = make<MiniButtonCancel2>();
    const Ref<ShortOkButton2> ShortGetBallButton_ = make<ShortOkButton2>("ゲットする");
    Signal<> sigPushOk;
    Signal<> sigPushCacnel;
};

}  // namespace game
