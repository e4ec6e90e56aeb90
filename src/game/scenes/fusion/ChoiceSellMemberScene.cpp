/*
 * Runs the picker for selling creatures, on top of the general picker for several members.
 * SellPickerData supplies the candidates, texts, limit and callback, and the header is rewritten
 * with the total price of the current choice.
 */
#include "game/scenes/Scenes.h"
#include "game/scenes/picker/ChoiceMemberHeader.h"
#include "game/scenes/picker/ChoiceMultiMembersScene.h"
#include "game/service/UserDataService.h"

namespace game {

/// Its header shows what the chosen creatures would sell for.
class ChoiceSellMemberScene : public ChoiceMultiMembersScene {
public:
    explicit ChoiceSellMemberScene(const SellPickerData& data)
        : ChoiceMultiMembersScene(data.members, data.title, {}, data.buttonLabel) {
        allowLockJob = true;
        choiceLimit = data.choiceLimit;
        sigChoiced.add(this, data.onChoiced);
    }

    void initialize() override {
        ChoiceMultiMembersScene::initialize();
        // Tested once, during initialisation, so the bonus text does not follow an effect that
        // starts or ends while the scene is open.
        if (UserData::current().luckyEffects.isInForce(LuckyEffects::LUCKY_HITOGATA_SELL))
            standardHeader()->addSellPriceBonusText();
    }

private:
    void refreshHeader() override {
        // The price is asked for the whole choice anew rather than added up creature by creature,
        // so deselecting needs no separate handling.
        const int gold = $userData().testSellMember(choicedMembers).gold;
        standardHeader()->tfTitle->setText(fmt::format("{}   売却額: {}G", title, gold));
    }
};

Scenes::Provider Scenes::sellPicker(SellPickerData data) {
    return SceneProvider::fromClass<ChoiceSellMemberScene>(std::move(data));
}

}  // namespace game
