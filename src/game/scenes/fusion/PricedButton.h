#pragma once

#include "game/view/ui/FacedButton.h"

namespace game {

/// The large yellow button that starts a fusion, with its price on a strip under the label.
class PricedButton : public TextButtonES {
public:
    static constexpr double WIDTH = 145.725;

    /// In gold, unless the icon of another currency is given.
    explicit PricedButton(const std::string& label, TexturePtr currency = nullptr);

    /// Centres the icon and the amount together.
    void setPrice(int amount);

    Ref<TextField> tfMoney;

private:
    Ref<Image> _currency;
};

}  // namespace game
