#include "orvel/display/ad/AdSelfBanner.h"

#include "orvel/assets/UnloadableFiles.h"
#include "orvel/core/Orvel.h"
#include "orvel/display/button/CustomButton.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixWebUrl.h"
#include "platform/display/Image.h"
#include "platform/display/texture/Texture.h"
#include "platform/native/Desktop.h"

namespace orvel {
namespace {

/// A picture that cannot be read leaves the banner's place clear.
TexturePtr housePicture(const char* fileName) {
    try {
        return Texture::fromPng(Files::read(Files::installed(fileName)), fileName, Wobbix::TEXTURE_SCALE_FACTOR);
    } catch (const std::exception& error) {
        Runtime::reportDefect(error.what());
        UnloadableFiles::current().report(fileName);
        return Texture::fromColor(1, 1, 0);
    }
}

/// With a web site, the picture is a button to its game list. Without one, it shows no button, and takes no tap.
Ref<DisplayObject> createHousePicture() {
    const std::string root = WobbixWebUrl::DOMAIN_WWW();
    Ref<DisplayObject> picture;
    if (root.empty()) {
        picture = make<Image>(housePicture("banner/self_ad_plain.png"));
    } else {
        const auto button = make<CustomButton>(housePicture("banner/self_ad.png"), "", nullptr, /*noPadding=*/true);
        button->sigTouch.add([root] { Desktop::current().openUrl(root + "#/gamelist"); });
        picture = button;
    }
    picture->setName("self_ad");
    picture->setY($o()->viewportConfig().height - AdBanner::BANNER_HEIGHT);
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
