#pragma once

#include <map>
#include <optional>
#include <string>

#include "game/display/map/ObjectLayer.h"
#include "game/display/map/ViewportContainer.h"
#include "game/model/event/Script.h"
#include "game/model/event/commands/ScreenCommands.h"
#include "game/tmx/PassageGrid.h"
#include "orvel/assets/OAssetManager.h"

namespace game {

class EmptyMapObject;
class ExAnimClip;
class ExAnimClipWithAnimation;

/// Shows a tile map through a window: its tiles, the objects on them, the fog and the animations of scripts.
class Map : public ViewportContainer {
public:
    /// In map units, which are those of `mapContainer` and all its layers.
    static constexpr int TILE_SIZE = 24;
    static constexpr double FIELD_SCALE = 1.5;
    static constexpr int ALL_ANIMATIONS = -1;

    Map(double viewportWidth, double viewportHeight, double scaleX = FIELD_SCALE, double scaleY = FIELD_SCALE);

    /// Fails, naming the file, when the tile map cannot be read.
    virtual Future<> load(std::shared_ptr<MapEvent> mapEvent, std::string tmxFile, bool ridingShip);
    void dispose() override;
    /// The world map's tile map is cached, and it has layers and drawing rules of its own.
    virtual bool isStageSelectMap() const { return false; }

    // ---- Tiles

    // Both null until `load`.
    const std::shared_ptr<MapEvent>& mapEvent() const { return _mapEvent; }
    const std::shared_ptr<TmxMap>& tmxMap() const { return _tmxMap; }
    /// Null when its image could not be loaded.
    TexturePtr getTileTexture(const TmxTileSet& tileSet) const;
    /// Where an image that a tile map names lies, relative to the tile map.
    static std::string convertImagePath(std::string_view tmxLocation, std::string_view imageSource);
    /// The installed picture of a tile set of the tile map `tmxFile`, whose tiles have a border.
    static std::string tileImagePath(const std::string& tmxFile, const TmxTileSet& tileSet);

    bool isInside(PointInt tile) const;
    Passage getPassageAt(int column, int row) const { return _grid.getPassageAt(column, row); }
    int getDamage(int column, int row) const { return _grid.getDamage(column, row); }
    /// From map units.
    static PointInt getScreenToTile(double x, double y);
    static Rectangle getTileRect(int column, int row);

    const TileRect& visibleTileRect() const { return _visibleTileRect; }
    /// After every move of the view, and after a change to the tiles.
    void updateLayers();

    // ---- Fog

    /// Before `load`. A map that is given none has no fog.
    void setFogLayer(FogLayer* fog) { _fogLayer = fog; }
    FogLayer* fogLayer() const { return _fogLayer; }
    void removeFogLayer();
    Future<> showFogLayer(double seconds);
    Future<> hideFogLayer(double seconds);

    // ---- Animations

    /// Starts loading the bundles that the map's scripts play.
    void loadAnimation(const MapEvent& mapEvent);
    /// The bundle of that file, once it has loaded. Fails when there is no such file.
    Future<AnimBundlePtr> getAnimationAnim(std::string fileName);
    /// Completes when the clip has started. `life`, in seconds, takes the place of the command's.
    Future<> playAnimation(cmd::Animation animation, std::optional<double> life = {});
    void removeAnimation(int id = ALL_ANIMATIONS, bool fadeOut = false, double fadeSeconds = 0.3);
    /// The first clip started under that id, or null.
    ExAnimClip* getPlaingAnnimation(int id) const;
    /// Commands that start again what is playing now.
    Script toStartupScript() const;

    const Ref<Sprite> mapContainer;
    /// What the view follows while a script scrolls the screen.
    const Ref<EmptyMapObject> scroller;
    const Ref<ObjectLayer> eventLayer = make<ObjectLayer>();
    const Ref<ObjectLayer> overMapLayer = make<ObjectLayer>();
    // Only the world map has these two, once it has loaded.
    Ref<ObjectLayer> spotLayer;
    Ref<ObjectLayer> underRouteLayer;

    /// The controller moves the view: whether after the player, in how many seconds, and how far in x and y.
    Signal<bool, double, double, double> sigScrollMap;

protected:
    virtual TileRect computeVisibleTileRect() const;

private:
    Future<> loadTileImages(const std::string& tmxFile);
    void measureTileSets();
    void stackLayers();
    void placeAnimation(ExAnimClip* clip, const cmd::Animation& animation);

    std::shared_ptr<MapEvent> _mapEvent;
    std::shared_ptr<TmxMap> _tmxMap;
    PassageGrid _grid;
    TileRect _visibleTileRect;
    Ref<FogLayer> _fogLayer;
    const Ref<OAssetManager> _tileAssets = make<OAssetManager>(1);
    const Ref<OAssetManager> _animationAssets = make<OAssetManager>();
    Future<> _animationsLoaded;
    std::map<int, std::vector<Ref<ExAnimClipWithAnimation>>> _animations;
};

}  // namespace game
