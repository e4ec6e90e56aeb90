#pragma once

#include "game/model/shop/ShopItem.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// A product's price, and the balance and the number held before and after the purchase.
class ConfirmBuyItemWindow : public FramedWindow {
public:
    explicit ConfirmBuyItemWindow(const ShopItem& product);

    Ref<TextField> tfMessage;
    Ref<TextField> tfPrice;
    Ref<TextField> tfMoney;
    Ref<TextField> tfHasNum;
    const Ref<MiniButtonCancel> MiniButtonCancel_ = make<MiniButtonCancel>();
    const Ref<TextButton> CofirmBuyButton_ = make<TextButton>(ButtonFace::YELLOW, "購入する", 90, 27, 11);
    /// Null when the balance is enough.
    Ref<TextField> tfAlert;

private:
    Ref<TextField> addLine(double y, const char* label, TexturePtr icon, const std::string& value);
};

}  // namespace game
