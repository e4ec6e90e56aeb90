#pragma once

#include <functional>
#include <map>

#include "game/model/Prelude.h"
#include "orvel/assets/OAssetManager.h"
#include "orvel/async/Future.h"
#include "platform/display/Image.h"
#include "platform/display/Sprite.h"

namespace game {

/// A laid-out hint page. Its objects are layered by kind and by sheet, so that it draws in few batches.
class HintContent : public Sprite {
public:
    void addObj(Ref<DisplayObject> object);
    void dispose() override;

    /// The picture files that were loaded for this page.
    const Ref<OAssetManager> assets = make<OAssetManager>();

private:
    const Ref<Sprite> _textLayer = addChild(make<Sprite>());
    const Ref<Sprite> _otherLayer = addChild(make<Sprite>());
    std::map<const TextureSheet*, Ref<Sprite>> _imageLayers;
};

/// What a page function returns. It never fails, and never completes inside the call.
using HintPage = Future<Ref<HintContent>>;
using HintPageFunction = std::function<HintPage()>;

}  // namespace game
