#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"

#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

struct SpecialSupporterName {
    TexturePtr texture;
};

constexpr int PIXELS_PER_UNIT = 2;
/// On each side of the letters, for the glow.
constexpr int RIM_PIXELS = 2;

}  // namespace

void SpecialSupporterNameImageHolder::prepare(const std::string& name) {
    // Twice as large as the others, since it is also shown over the figure.
    const Ref<TextField> field = NameImageHolder::createRimmedName(name, 28);
    single<SpecialSupporterName>().texture = Texture::fromBitmap(field->drawToBitmap(1, RIM_PIXELS), PIXELS_PER_UNIT);
}

Ref<Image> SpecialSupporterNameImageHolder::createImage() {
    const TexturePtr texture = single<SpecialSupporterName>().texture;
    return texture ? $t(texture).scale(0.5).untouchable().get() : nullptr;
}

double SpecialSupporterNameImageHolder::lettersWidth(const Image& image) {
    return std::max(image.width() - image.scaleX() * 2 * RIM_PIXELS / PIXELS_PER_UNIT, 0.0);
}

void SpecialSupporterNameImageHolder::dispose() {
    single<SpecialSupporterName>().texture = nullptr;
}

}  // namespace game
