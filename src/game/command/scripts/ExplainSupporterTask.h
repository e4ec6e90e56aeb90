#pragma once

#include "game/model/Prelude.h"
#include "orvel/async/FutureTask.h"
#include "platform/display/DisplayObject.h"

namespace game {

class MapEventScene;

/// ゆるべぴるけ explains supporters on the world map.
class ExplainSupporterTask : public FutureTask<> {
public:
    /// `controls` is what lies over the map; it takes no touches meanwhile.
    ExplainSupporterTask(MapEventScene* scene, DisplayObject* controls);

    /// Completes when the hint page has been closed. It may be started and dropped.
    Future<> start() override;

private:
    Future<> explain();
    void setTouchable(bool touchable);

    WeakRef<MapEventScene> _scene;
    WeakRef<DisplayObject> _controls;
};

}  // namespace game
