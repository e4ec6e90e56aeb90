/*
 * Plays one continuous session on an ItemUseUi: a tap that only brings up a message, a herb
 * refused by an unhurt member, then the same herb used on that member at 1 HP. The fixture
 * supplies the herb as an extra data row, and the cards handed to the ui are built by hand. Each
 * message is closed with OK before the next tap.
 */
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/view/item/ItemUseUi.h"
#include "game/view/ui/Pieces.h"
#include "support/screens/GameScreenTest.h"

namespace game {

class ItemUseUiTest : public GameScreenTest {
protected:
    ItemUseUiTest()
        : GameScreenTest({.moreRows = R"({"ItemInfoUse": [
        {"id": 1, "name": "薬草", "refName": "YAKUSOU", "mainValue": 50, "target:range": "SINGLE", "effectId": "kaifuku"}]})"}) {
    }

    static Ref<SpriteButton> addCard(DisplayObjectContainer* parent, double x) {
        const auto card = $(make<ExSpriteButton>()).x(x).addTo(parent);
        $face(ButtonFace::GRAY, 70, 40).addTo(card->upSprite());
        // The labels are displayed by the parent, next to the card and not inside it, so their
        // positions are in the parent's space; the card only has them registered.
        for (const double y : {0, 20}) card->addIllegitimateChild($label("", 70, 20, 11).pos(x, y).addTo(parent));
        return card;
    }
};

TEST_F(ItemUseUiTest, AHerbIsRefusedAtFullHpAndUsedUpOnAHurtMember) {
    const auto effects = make<AnimHelper>("effect/effect.zip");
    finish(effects->load());
    const MemberPtr member = addMember("ポチ", JobHolder::SENSHI, 10);
    record().addItem(1, 1);
    Scene* scene = $o()->container()->currentScene();
    const auto ui = make<ItemUseUi>(scene, std::vector{addCard(scene, 0), addCard(scene, 80)}, effects, true);

    tap(ui->buttons[1]);
    EXPECT_TRUE(phone().shows("奇跡の秘薬を持っていないので"));
    phone().tap("OK");
    phone().wait(1);

    phone().tap("×1");
    phone().tap("ポチ");
    EXPECT_TRUE(phone().shows("HPが減っていないので"));
    phone().tap("OK");
    phone().wait(1);

    member->hp = 1;
    // Both signals are subscribed before the tap, since a signal sent during the tap would
    // otherwise be missed.
    const Future<> healed = Futures::parallel(Futures::next(ui->sigHeal), Futures::next(ui->sigCloseByAuto));
    phone().tap("ポチ");
    finish(healed);
    // The herb's mainValue of 50 works as a percentage of the maximum: a maxHp of 100 gives 1 + 50
    // = 51.
    EXPECT_EQ(member->hp, 1 + member->parameter().maxHp / 2);
    EXPECT_FALSE(phone().shows("×1"));
}

}  // namespace game
