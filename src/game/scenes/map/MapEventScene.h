#pragma once

#include "game/command/EventController.h"
#include "game/display/map/control/MapController.h"
#include "game/display/map/effects/EmotionContainer.h"
#include "game/display/map/effects/MapFilterContainer.h"
#include "game/model/event/MapEvent.h"
#include "game/model/event/commands/CharacterCommands.h"
#include "game/scenes/MainScene.h"
#include "game/scenes/RpgVelquinBaseScene.h"
#include "game/scenes/SceneData.h"
#include "game/scenes/map/MapEndings.h"
#include "game/scenes/map/MapHud.h"
#include "game/ui/message/MapAnimations.h"
#include "game/util/BigCharaHelper.h"

namespace game {

class MiniMapWindow;
class UiManager;
struct Job;

struct WarpTarget {
    std::string event;
    int x = 0;
    int y = 0;
    /// NONE keeps the leader's.
    int direction = Direction::NONE;
    bool visible = true;
    bool visible_ui = true;
    bool resetMapEvent = false;
    /// Within the same map: through black.
    bool fade = false;
};

/// Plays one event file: a floor of a stage, a town or a story scene. The world map derives from it.
/// The party, the warps and endings, the music and the display over the map each have a source file of their own.
class MapEventScene : public RpgVelquinBaseScene, public EventSpeakers, public MapAnimations {
public:
    static constexpr int HEADER_HEIGHT = 80;
    static constexpr int FOOTER_HEIGHT = 101;

    explicit MapEventScene(MapSceneData sceneData) : data(std::move(sceneData)) {}

    Future<> load() override;
    /// Tells the player, ends the stage and leads back to the world map.
    void onLoadError(const Failure& error) override;
    void initialize() override;
    /// A running script gets a little time to finish first.
    void dispose() override;

    bool globalTabVisible() const override { return false; }
    bool enableBackKey() const override { return false; }
    virtual bool isWorldMap() const { return false; }
    /// The map has been cleared, given up or left, and starts no more events.
    bool isOver() const { return _isOver; }
    /// It has been the current scene, and is now covered or about to be.
    bool isAway() const;
    /// Scripts start while the scene still fades in; one that changes the scene waits for this.
    Future<> firstActivation();

    EventPtr currentEvent() const override;
    EventPtr eventOfChara(int eventId) const override;
    /// The message window's pictures from the map: ゲンブ's face behind the window. Null when the file is missing.
    Future<AnimBundlePtr> getAnimationAnim(const std::string& file) override;

    // ---- The party

    /// A companion can be forced in before its flag is on.
    void refreshMembers(bool isFirst = false, bool forcePiruke = false, bool forceYurube = false);

    // ---- Warps and endings

    /// Completes when the party stands there; in another file, when its scene has faded in.
    Future<> warp(WarpTarget target);
    Future<> warpWithFalling(WarpTarget target);
    /// Through an exit that clears no stage: clears the town, or gives the stage up.
    void leaveThroughExit();
    Future<> onStageClear();
    Future<> onSpotClear();
    Future<> onStageInterrupt(InterruptStageResult result);

    // ---- Music. What plays, or that nothing does, is kept in the map event.

    /// Without a name, the map's own.
    void playMapBgm(const std::string& name = {});
    /// What the assets lack is loaded from the sound folder. The music that is playing already goes on.
    void playBgm(const std::string& name, OAssetManager* from);
    void playBgmBySound(const std::string& name, Sound* sound);
    void stopBgm();
    void fadeOutBgm();

    // ---- The display over the map

    void hideHeaderAndFooter();
    void showHeaderAndFooter();
    void showMiniMap();
    void hideMiniMap();
    /// The battle background, dimmed, to fill the screen.
    Ref<Image> createFullScreenBg();
    /// Null when its file is missing.
    TexturePtr battleBgTexture();

    MapSceneData data;
    MapEventPtr mapEvent;
    Ref<Map> map;
    Ref<MapController> mapController;
    Ref<EventController> eventController;

    // Above the map, from the bottom up.
    Ref<MapFilterContainer> filterContainer;
    Ref<EmotionContainer> emotionContainer;
    Ref<Sprite> uiContainer;
    Ref<UiManager> uiManager;
    // Both null on the world map.
    Ref<MapHud> ui;
    Ref<MiniMapWindow> miniMapContainer;
    /// The screen is tall enough for a footer that is always open.
    bool needShowingFooter = false;

    /// Moves that wait to start together with a later one.
    std::vector<cmd::EventMove> syncMoves;

    // Both with the leader's tile.
    Signal<const MapEvent&, int, int> sigStartMap;
    Signal<const MapEvent&, int, int> sigEndMap;
    Signal<> sigStageClear;
    Signal<> sigSpotClear;
    Signal<const InterruptStageResult&> sigStageInterrupt;

protected:
    using Characters = std::vector<Ref<Character>>;

    /// The map's window on the screen.
    virtual Rectangle getMapRect();
    virtual Ref<Map> newMapInstance(const Rectangle& mapRect);
    virtual Ref<MapController> newMapController();
    /// Builds the controllers and the party. What it throws fails the load.
    virtual void onLoadMap();
    virtual void start(OJuggler* clock);
    /// What every `start` begins with: the controllers run, and the view stands on the leader's room.
    void startControllers(OJuggler* clock, int fromDirection);
    /// And what it ends with: the start-up script and the events that are due; then the player may walk.
    Future<CheckAndRunEventResult> runOpeningEvents();

    virtual void addUi(const Rectangle& mapRect);
    virtual void resumeUi();
    virtual void pauseUi();
    virtual void finalizeUi();

    /// One for each filled slot, the leader first.
    virtual Characters createPartyCharactes();
    static Ref<Character> createCharacterFromJob(const Job* job);

private:
    Future<MapEventPtr> loadMapEvent();
    Future<> loadAssets();
    void addLayers();
    void connectSignals();
    void onScriptFailed();
    Future<> walkOnByItself();
    void tearDown();

    Characters createParty(bool forcePiruke, bool forceYurube);
    void placeLeader(Character* leader);
    void placeParty(Characters party);
    void replaceParty(Characters party);
    Future<> onFloorDamage(int damage);

    Future<> warpWithinMap(WarpTarget target);
    Future<> warpToOtherMap(WarpTarget target);
    bool endPlay();
    Future<std::optional<MainScene>> runFollowUp(StageClearResult result, Ref<ClearShow> show);
    Future<> runEventScript(int eventId);

    void noteSilence();

    void attachHud(MapHud* hud);
    void refreshHud();
    Future<> onPushDirectionButton(int direction);
    void markRoomSeen();

    Ref<AnimHelper> _emotionAnim;
    std::string _battleBgName;
    Ref<DisplayObject> _headerCover;
    bool _pausedUi = true;
    int _activations = 0;
    bool _isOver = false;
};

}  // namespace game
