#pragma once

#include <functional>
#include <variant>

#include "game/scenes/Scenes.h"

namespace game {

class Stage;
struct Spot;

/// The routes between scenes. They decide from the player record alone, return at once, and never save.
class TransitionSceneUtil {
public:
    using MainSceneData = std::variant<std::monostate, MapSceneData, HomeRoomData>;

    TransitionSceneUtil() = delete;

    // ---- Start-up and story

    /// The part of the opening that is due, or else the title.
    static void transitTitle();
    /// After the title: the field map in progress, or else `transitInitialScene`. Fails when the scene that was to
    /// come could not be loaded, and the title is still there.
    static Future<> startGame();
    /// The part of the opening or the companion's scene that is due, or else the home room.
    static Future<> transitInitialScene();
    /// For a scene that only leads on to the next: when the change fails, the title takes its place, for the scene
    /// itself has nothing to answer with.
    static Future<> leadOnOrBackToTitle(Future<> change);
    /// Nothing happens when no scene in the demon castle is due.
    static void startNextMaouDemo();
    static void transitEnding();

    // ---- The main scenes

    static MainSceneData getData(MainScene scene);
    /// With the data of `getData`.
    static Scenes::Provider createMainScene(MainScene scene, bool notShowAreaWin = false);
    /// The way back from any stage or town; to the world map unless `next` is given. `cleanUp` runs while the screen is
    /// black, when the calling scene has left it, so it captures no bare `this`.
    static void transitHomeWhenEndStage(double fadeOutSeconds, std::function<void()> cleanUp = {},
                                        std::optional<MainScene> next = {}, bool fromSubStage = false);
    static void transitStageSelectSceneWithFade();
    /// Pushes the picker, and sells what is chosen in it.
    static void transitSellMemberScene();

    // ---- Into a field map

    /// Starts the stage, unless it is in play already, and enters the floor that is due.
    static void transitMapEventSceneWhenStartingStage(const Stage* stage);
    /// Enters a town.
    static void transitMapEventScene(const Spot& spot);
    static void transitMapEventScene2(std::string eventFile, int x, int y, int direction, bool visible = true);

    // ---- What home and the field maps load

    static Future<> loadBeforeTransitMapEventScene();
    /// Loads the music of home, unless it is there.
    static Future<> initializeWithHome();
    static void finalizeWithHome();
};

}  // namespace game
