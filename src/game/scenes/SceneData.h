#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "game/model/Prelude.h"
#include "game/model/battler/BattlerFwd.h"
#include "game/model/enemy/EnemyPartyInfo.h"
#include "game/model/stage/MapInitialData.h"
#include "platform/core/Object.h"

namespace platform {
class DisplayObject;
class Texture;
}  // namespace platform

namespace game {

class MapEvent;

/// For a field map and the world map. What is unset is the map's to decide.
struct MapSceneData {
    /// The event file, unless there is a saved map to continue.
    std::string event;
    std::shared_ptr<MapEvent> savedMap;
    /// The leader's tile and facing count only when both `x` and `y` are set.
    std::optional<int> x;
    std::optional<int> y;
    std::optional<int> direction;
    /// Whether the party is drawn.
    std::optional<bool> visible;
    /// Whether the map's header and footer are shown.
    std::optional<bool> visible_ui;
    /// The map does not signal its start.
    bool isResume = false;
    /// The file is loaded afresh, although the stage remembers the map.
    bool resetMapEvent = false;
    bool fromWarp = false;
    bool noFog = false;
    bool ignore_start_bgm = false;
    /// The world map does not announce its area.
    bool notShowAreaWin = false;
    /// Only of a developer's map test.
    int stageId = 0;

    static MapSceneData at(const MapInitialData& start) {
        return {.event = start.event, .x = start.x, .y = start.y, .direction = start.direction};
    }
};

struct HomeRoomData {
    /// 1 to 4 when a part of the story is due. Unset is not 0: only then does the room show the tab bar and the header.
    std::optional<int> openingPhase;
    /// The name input opens at once.
    bool push_velquin = false;
};

/// What a battle starts from, and where its caller finds the outcome.
struct BattleSceneData {
    /// Unset for the default party.
    std::optional<EnemyPartyInfo> enemyPartyInfo;
    /// Unset for the player's party.
    std::optional<MemberList> members;
    std::string battle_bg = "battle_bg_field";
    /// Takes the place of `battle_bg`.
    std::shared_ptr<Texture> battle_bg_texture;
    std::string bgm = "bgm_battle";
    /// Unset keeps what the last battle had.
    std::optional<bool> enableEscape;
    /// On every enemy's maximum HP.
    double hpCorrection = 1;
    /// A defeat returns to the caller instead of ending the stage.
    bool allowLose = false;

    /// The battle was won.
    bool result = false;
};

struct ShopAtMapData {
    // The right edge and the top of its display of crystals.
    std::optional<double> button_x;
    std::optional<double> button_y;
    /// Fills the screen behind its list; may be null.
    Ref<DisplayObject> bg;
};

struct SellPickerData {
    MemberList members;
    std::string title;
    std::string buttonLabel;
    int choiceLimit = 0;
    /// At every confirmed choice. The picker stays open.
    std::function<void(const MemberList&)> onChoiced;
};

struct ShareMemberData {
    MemberPtr member;
    /// The crystal ball of a creature that has just been born.
    std::optional<int> ball_id;
    bool is_evolution = false;
};

struct ScrollTextData {
    std::string text;
    bool first_view_is_bottom = false;
};

}  // namespace game
