/*
 * Draws a random house ad, queues its picture and later builds the button that opens its link. The
 * two steps share the drawn index, so enque has to come before createAd.
 */
#include "game/phone/SelfAdUtil.h"

#include "game/VelquinSetting.h"
#include "game/phone/UrlUtil.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

/// In the order of the setting's `houseAdUrls`.
constexpr std::array HOUSE_AD_IMAGES{"piruke_diver", "name_fortune", "pekeron_stickers"};

struct DrawnHouseAd {
    std::size_t lastIndex = 0;
};

}  // namespace

void SelfAdUtil::enque(OAssetManager* assets) {
    const std::size_t index = RandomUtil::generateUint(0, HOUSE_AD_IMAGES.size() - 1);
    assets->enqueueWithName(fmt::format("banner/{}.png", HOUSE_AD_IMAGES[index]), "banner");
    single<DrawnHouseAd>().lastIndex = index;
}

Ref<ImageButton> SelfAdUtil::createAd(OAssetManager* assets) {
    const TexturePtr picture = assets->getTexture("banner");
    if (!picture) return nullptr;
    // The index pairs picture and link, so the setting needs a link for each image. The button
    // keeps its own copy, which a later draw does not change.
    const std::string url = VelquinSetting::current().houseAdUrls[single<DrawnHouseAd>().lastIndex];
    return $btn(picture).onRButtonTouch([url] { UrlUtil::open(url); }).get();
}

}  // namespace game
