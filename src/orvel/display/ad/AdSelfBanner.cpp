#include "orvel/display/ad/AdSelfBanner.h"

#include "orvel/core/Orvel.h"
#include "orvel/display/button/CustomButton.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixWebUrl.h"
#include "platform/display/texture/Texture.h"
#include "platform/native/Desktop.h"

namespace orvel {
namespace {

Ref<CustomButton> createHousePicture() {
    constexpr const char* FILE_NAME = "banner/self_ad.png";
    const auto texture =
        Texture::fromPng(Files::read(Files::installed(FILE_NAME)), FILE_NAME, Wobbix::TEXTURE_SCALE_FACTOR);
    const auto picture = make<CustomButton>(texture, "", nullptr, /*noPadding=*/true);
    picture->setName("self_ad");
    picture->setY($o()->viewportConfig().height - AdBanner::BANNER_HEIGHT);
    picture->sigTouch.add([] { Desktop::current().openUrl(WobbixWebUrl::DOMAIN_WWW() + "#/gamelist"); });
    return picture;
}

}  // namespace

void AdSelfBanner::show() {
    if (!_picture) _picture = createHousePicture();
    if (!_picture->parent()) $o()->gpu()->addChild(_picture);
    sigSuccessReceiving.dispatch(this);
}

void AdSelfBanner::hide() {
    if (_picture) _picture->removeFromParent();
}

void AdSelfBanner::dispose() {
    hide();
    _picture = nullptr;
}

}  // namespace orvel
