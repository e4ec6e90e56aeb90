/*
 * Builds the buttons under a finished result and wires each to its way on. Retry and back both
 * replace the scene through returnToRoom(), differing only in one flag, while share pushes a scene
 * on top and the detail view opens over this one. The buttons are public, and the member given at
 * construction is what the detail and share views receive.
 */
#include "game/scenes/home/show/ResultNavigationButtons.h"

#include "game/display/DravoniFadeTransition.h"
#include "game/model/record/UserData.h"
#include "game/scenes/Scenes.h"
#include "game/ui/Ui.h"
#include "orvel/util/OsUtil.h"

namespace game {
namespace {

// Works for any button class that has an upSprite(). The button comes back still wrapped, so the
// caller can chain its position and parent.
template <class Button>
DisplayObjectInitializer<Button> $pictureTile(TexturePtr icon, const std::string& caption) {
    const auto button = make<Button>();
    $face(ButtonFace::GRAY, 90, 66).addTo(button->upSprite());
    $t(std::move(icon)).fit(32, 32).adjustPos(0, 8, 90, 32).addTo(button->upSprite());
    $label(caption, 86, 16, 10).center().autoScale().pos(2, 43).addTo(button->upSprite());
    return $(button);
}

// makesAnother travels to the new scene as push_velquin, the sole difference between the two
// buttons that lead here.
void returnToRoom(bool makesAnother) {
    $o()->container()->replaceScene(Scenes::readyRetry({.push_velquin = makesAnother}),
                                    make<DravoniFadeTransition>(0.2, 0, 0));
}

}  // namespace

ResultNavigationButtons::ResultNavigationButtons(MemberPtr member) : _member(std::move(member)) {
    using Parts = Atlas_component_new;
    const TexturePtr shareIcon = OsUtil::isIos() ? Parts::icon_share_ios0000() : Parts::icon_share_android0000();
    detail_status_button = $btn(Parts::detail_status_button0000()).pos(227, 120).addTo(this);
    // The tiles are 90 wide and start 100 apart, which leaves gaps of 10: the first ends at 105
    // and the next begins at 115.
    btnShare = $pictureTile<ExSpriteButton>(shareIcon, "シェアする").pos(15, 149).addTo(this);
    btnRetry = $pictureTile<ExSpriteButton>(Parts::icon_ball00000(), "ヒトガタをつくる").pos(115, 149).addTo(this);
    btnAdventure = $pictureTile<CancelButton>(Parts::icon_heaven0000(), "戻る").pos(215, 149).addTo(this);

    detail_status_button->sigTouch.add(this, &ResultNavigationButtons::showDetail);
    btnShare->sigPush.add(this, &ResultNavigationButtons::share);
    btnRetry->sigPush.add([] { returnToRoom(true); });
    btnAdventure->sigPush.add([] { returnToRoom(false); });
}

Future<> ResultNavigationButtons::showDetail() {
    // Touch stays off until the detail view is done, so a second tap cannot open another one.
    setTouchable(false);
    co_await VelquinUi::showDetailStatus(_member, $o()->topLayer());
    setTouchable(true);
}

void ResultNavigationButtons::share() {
    const ShareMemberData data{.member = _member, .ball_id = UserData::current().currentCrystalBallId};
    $o()->container()->pushScene(Scenes::shareMember(data), make<DravoniFadeTransition>(0.2, 0, 0.2));
}

}  // namespace game
