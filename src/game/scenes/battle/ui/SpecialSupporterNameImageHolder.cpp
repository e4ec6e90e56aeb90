#include "game/scenes/battle/ui/SpecialSupporterNameImageHolder.h"

#include "game/ui/NameImageHolder.h"
#include "game/ui/Ui.h"

namespace game {

namespace {

struct SpecialSupporterName {
    TexturePtr texture;
};

}  // namespace

void SpecialSupporterNameImageHolder::prepare(const std::string& name) {
    // Twice as large as the others, since it is also shown over the figure.
    const Ref<TextField> field = NameImageHolder::createRimmedName(name, 28);
    single<SpecialSupporterName>().texture = Texture::fromBitmap(field->drawToBitmap(1, 2), 2);
}

Ref<Image> SpecialSupporterNameImageHolder::createImage() {
    const TexturePtr texture = single<SpecialSupporterName>().texture;
    return texture ? $t(texture).scale(0.5).untouchable().get() : nullptr;
}

void SpecialSupporterNameImageHolder::dispose() {
    single<SpecialSupporterName>().texture = nullptr;
}

}  // namespace game
