#pragma once

#include "game/task/ModalTask.h"

namespace game {

class MapEventScene;

/// The settings; over a map they also switch its fog. True when one was changed. Elsewhere each change is saved at
/// once; over a map the caller saves.
class ShowConfigWindowTask : public ModalTask<bool> {
public:
    explicit ShowConfigWindowTask(MapEventScene* mapScene = nullptr, DisplayObjectContainer* container = nullptr);
    ~ShowConfigWindowTask() override;

private:
    Future<bool> run() override;
    void onChangeEnableFog(bool isOn);

    WeakRef<MapEventScene> _mapScene;
};

}  // namespace game
