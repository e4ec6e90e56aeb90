#pragma once

#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/fusion/show/AbstractGattaiTask.h"

namespace game {

/// Loads sound effects by their bare names.
Future<> loadSounds(OAssetManager* assets, std::initializer_list<std::string_view> names);

/// Hosts one show, which begins when the music has faded out. Only the show's own buttons answer the back key.
class GattaiShowScene : public RpgVelquinBaseScene {
public:
    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    bool enableBackKey() const override { return false; }
    void initialize() override;

    Ref<AbstractGattaiTask> task;

protected:
    /// Leads to a new fusion menu.
    virtual void onShowEnded();

private:
    Future<> start();
};

}  // namespace game
