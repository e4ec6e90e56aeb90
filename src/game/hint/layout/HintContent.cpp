/*
 * Sorts a page's objects into child sprites: one for texts, one for each texture sheet, made when
 * its first image arrives, and one for the rest.
 */
#include "game/hint/layout/HintContent.h"

#include "platform/text/TextField.h"

namespace game {

void HintContent::addObj(Ref<DisplayObject> object) {
    if (dynamic_cast<TextField*>(object.get())) {
        _textLayer->addChild(object);
    } else if (const auto* image = dynamic_cast<Image*>(object.get())) {
        Ref<Sprite>& layer = _imageLayers[image->texture()->sheet().get()];
        if (!layer) layer = addChild(make<Sprite>());
        layer->addChild(object);
    } else {
        _otherLayer->addChild(object);
    }
}

void HintContent::dispose() {
    // The display objects go before the textures they draw with.
    Sprite::dispose();
    assets->dispose();
}

}  // namespace game
