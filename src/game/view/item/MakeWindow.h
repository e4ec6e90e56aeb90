#pragma once

#include "game/model/item/MakeResult.h"
#include "game/view/ui/Buttons.h"
#include "game/view/ui/FramedWindow.h"

namespace game {

/// What a crafting makes and takes, with the counts of the moment at which it is built.
class MakeWindow : public FramedWindow {
public:
    /// Empty texts are none.
    explicit MakeWindow(const MakeResult& dryRun, const std::string& makeText = {},
                        const std::string& buttonLabel = {});

    Ref<TextField> header_item;
    Ref<TextField> header_materials;
    Ref<TextField> header_money;
    Ref<TextField> tfMoney;
    Ref<TextField> tfHasMoney;
    /// Below the frame.
    const Ref<TextNaviButtonShort> MakeButton_ = make<TextNaviButtonShort>("つくる");
    Signal<> sigMake;

private:
    Ref<TextField> addBand(const char* caption, double y);
    void addMaterial(const Item& material, double y);
    void addMoneyLine(int price, double y);
};

}  // namespace game
