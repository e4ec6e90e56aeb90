/*
 * Opens a picker for up to twenty creatures and sells the chosen ones after a question. The sale
 * is first tried out for its price or a reason against it, and is carried out after a yes.
 */
#include "game/model/result/MemberResults.h"
#include "game/scenes/routing/TransitionSceneUtil.h"
#include "game/service/UserDataService.h"
#include "game/ui/VelquinUi.h"
#include "orvel/core/Orvel.h"

namespace game {
namespace {

Future<> sellIfConfirmed(MemberList members) {
    // A trial run, whose status, if set, is shown as an alert and ends the attempt. The picker is
    // then still open, as it is after a no.
    const SellMemberResult offer = $userData().testSellMember(members);
    if (offer.status) co_return co_await VelquinUi::showAlert(*offer.status);

    const std::string question = fmt::format("{}Gで売却しますか？", offer.gold);
    if (!co_await VelquinUi::showQuestion(question, "売却する", "やめる", {.strengthenYes = true})) co_return;
    const SellMemberResult sale = $userData().sellMember(members);
    // Shows the gold from the sale itself, not from the trial, and the picker is popped once this
    // window is done.
    co_await VelquinUi::showGetGoldWindow(sale.gold, "ヒトガタを売却しました");
    $o()->container()->popScene(SlideTransition::leftToRight(0.3));
}

}  // namespace

void TransitionSceneUtil::transitSellMemberScene() {
    const SellPickerData picker{
        .members = UserData::current().getAllMembersAsVector(),
        .title = "売却するキャラを選択",
        .buttonLabel = "売却する",
        .choiceLimit = 20,
        .onChoiced = &sellIfConfirmed,
    };
    $o()->container()->pushScene(Scenes::sellPicker(picker), SlideTransition::rightToLeft(0.3));
}

}  // namespace game
