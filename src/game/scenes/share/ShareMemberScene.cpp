/*
 * Shows the card of a creature with buttons under it, and hands a picture of the card to a social
 * network or the system's share sheet. load fetches the textures that the card and the view need,
 * initialize builds both and keeps the one set of buttons that suits the device. Each share button
 * then composes its text and captures the card from the screen at that moment.
 */
#include "game/scenes/share/ShareMemberScene.h"

#include <fmt/format.h>

#include "game/display/DravoniFadeTransition.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/job/Job.h"
#include "game/phone/ShareUtil.h"
#include "game/scenes/Scenes.h"
#include "game/ui/Ui.h"
#include "kestrun/util/ScreenShotUtil.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/wobbix/WobbixWebUrl.h"

namespace game {
namespace {

constexpr const char* GAME_HASHTAG = "#ミョルネ勇者";

/// None without a web site.
std::string createUrl() {
    // An empty root is returned as it is, so that "store" alone never passes for a link.
    const std::string root = WobbixWebUrl::DOMAIN_WWW();
    return root.empty() ? root : root + "store";
}

void leaveCard() {
    $o()->container()->popScene();
}

}  // namespace

Scenes::Provider Scenes::shareMember(ShareMemberData data) {
    return SceneProvider::fromClass<ShareMemberScene>(std::move(data));
}

// Evolution takes precedence over birth from a ball. A ball_id that is absent or -1 gives the
// plain text; any other value names the ball in a hashtag, and by then the optional is known to
// hold one.
std::string ShareMemberScene::createShareText(const ShareMemberData& data) {
    const std::string& name = data.member->displayName;
    const std::string& job = data.member->job->displayName;
    const int level = data.member->level;
    if (data.is_evolution) return fmt::format("{}が{}に進化転職した！ {}", name, job, GAME_HASHTAG);
    if (data.ball_id.value_or(-1) == -1)
        return fmt::format("「{}」 職業:{} レベル:{} {}", name, job, level, GAME_HASHTAG);
    return fmt::format("「{}」の名前からレベル{}の{}が誕生した！ #{} {}", name, level, job,
                       CrystalBall::getItemInfo(*data.ball_id)->name, GAME_HASHTAG);
}

Ref<ISceneTransition> ShareMemberScene::defaultBackTransition() const {
    return make<DravoniFadeTransition>(0.2, 0, 0.2);
}

Future<> ShareMemberScene::load() {
    // The logo and the damage font are used by the card, the latter for its battle power.
    assets()->enqueue({"img/title_logo.png", "font/damage_font.fnt", "font/damage_font.png"});
    // The view's network icons come from this atlas. It is loaded only if absent, and finalize
    // leaves it alone, disposing only of the room's atlas.
    const Future<> networkIcons = Atlas_menu::assets() ? Future<>() : Future<>(Atlas_menu::load());
    return Futures::parallel(assets()->loadQueueAsync(), Atlas_ruzavu_room::load(), networkIcons);
}

void ShareMemberScene::initialize() {
    _view = addChild(make<ShareMemberSceneView>());
    _card = $(make<ShareMemberDisplayObject>(*_data.member, make<Image>(assets()->neededTexture("title_logo"))))
                .y(20)
                .untouchable()
                .addTo(this);

    // One supported network is enough for the network buttons. The button of the other stays too,
    // which is why post asks again.
    const bool existSnsButton =
        ShareUtil::isNetworkSupported(SocialNetwork::TWITTER) || ShareUtil::isNetworkSupported(SocialNetwork::FACEBOOK);
    existSnsButton ? offerNetworks() : offerShareSheet();
}

void ShareMemberScene::finalize() {
    Atlas_ruzavu_room::dispose();
}

void ShareMemberScene::offerNetworks() {
    _view->ButtonCancel_->removeFromParent();
    _view->ShareButton2_->removeFromParent();
    _view->ShareFacebookButton_->sigPush.add(this, &ShareMemberScene::shareFacebook);
    _view->ShareTwitterButton_->sigPush.add(this, &ShareMemberScene::shareTwitter);
    _view->ShareOtherButton_->sigPush.add(this, &ShareMemberScene::shareOther);

    const auto back =
        $(make<ReturnButtonFix>()).pos(10, ScreenResolutionUtil::bottomY() - 35).onPush(&leaveCard).addTo(this);
    // On a low screen the row would run into the return button. With an overlap of 5 the view
    // moves up by 15, which leaves 10 between them. The message would then slide towards the card,
    // so it is hidden.
    if (const double overlap = ShareMemberSceneView::ROW_BOTTOM - back->y(); overlap > 0) {
        _view->setY(-overlap - 10);
        _view->tfMessage->setVisible(false);
    }
}

void ShareMemberScene::offerShareSheet() {
    for (const auto& button : {_view->ShareFacebookButton_, _view->ShareTwitterButton_, _view->ShareOtherButton_})
        button->removeFromParent();
    // This set has its own cancel button, so no return button is added.
    _view->ButtonCancel_->sigPush.add(&leaveCard);
    _view->ShareButton2_->sigPush.add(this, &ShareMemberScene::shareOther);
}

void ShareMemberScene::shareTwitter() {
    post(SocialNetwork::TWITTER, createShareText(_data), createUrl());
}

void ShareMemberScene::shareFacebook() {
    post(SocialNetwork::FACEBOOK, GAME_HASHTAG, "");
}

void ShareMemberScene::shareOther() {
    // Without a share sheet the push does nothing, and no picture is taken.
    if (ShareUtil::isSupported()) {
        const std::string url = createUrl();
        ShareUtil::share(url.empty() ? createShareText(_data) : createShareText(_data) + " " + url, captureCard());
    }
}

void ShareMemberScene::post(SocialNetwork network, const std::string& text, const std::string& link) {
    if (ShareUtil::isNetworkSupported(network))
        ShareUtil::sharePost({.text = text, .picture = captureCard(), .link = link}, network);
    else
        VelquinUi::showAlert("シェアすることができません。\n「それ以外でシェア」をお試しください。");
}

// Takes a part of the screen, not the object itself, so the card has to be on display. The card's
// position is in scene coordinates, and offsetY turns its y into that of the screen.
Bytes ShareMemberScene::captureCard() const {
    const Rectangle area{_card->x(), _card->y() + ScreenResolutionUtil::offsetY(), ShareMemberDisplayObject::WIDTH,
                         ShareMemberDisplayObject::HEIGHT};
    return ScreenShotUtil::captureWithRect(area).encodePng();
}

}  // namespace game
