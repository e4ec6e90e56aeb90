#pragma once

#include "game/display/anim/AnimHelper.h"
#include "game/model/treasure/TreasureBoxResult.h"
#include "game/scenes/RpgVelquinBaseScene.h"

namespace game {

/// Plays the opening of a box whose contents the player has already been given.
class OpenTreasureBoxScene : public RpgVelquinBaseScene {
public:
    struct Data {
        TreasureBoxResult result;
        /// The box's bundle, when the caller has it loaded.
        Ref<AnimHelper> anim;
        /// The show itself included.
        int popSceneNum = 1;
    };

    /// Saves and pushes the show, or tells why the box has stayed shut.
    static void present(Data data);

    explicit OpenTreasureBoxScene(Data data) : _data(std::move(data)) {}

    bool globalTabVisible() const override { return false; }
    bool globalBgVisible() const override { return true; }
    bool enableBackKey() const override { return false; }
    Future<> load() override;
    void initialize() override;

private:
    Future<> play();
    Future<> openLid();
    Future<> shootIcons();
    Future<> announceGains();

    Data _data;
    /// Null when the bundle could not be loaded: the gains are presented all the same.
    Ref<ExAnimClip> _boxClip;
};

}  // namespace game
