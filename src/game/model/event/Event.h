#pragma once

#include <optional>
#include <string>

#include "game/model/event/PointInt.h"
#include "game/model/event/Script.h"

namespace game {

/// What starts an event.
namespace BootCondition {
inline constexpr const char* TALK = "TALK";          // the player walks up to it
inline constexpr const char* CONFLICT = "CONFLICT";  // the player steps onto its tile
inline constexpr const char* AUTO = "AUTO";          // the player is in its room
inline constexpr const char* TOUCH = "TOUCH";        // it is tapped on the world map
}  // namespace BootCondition

struct IntReq {
    bool enabled = false;
    int value = 0;
    JSON_FIELDS(enabled, value)
};

struct StringReq {
    bool enabled = false;
    std::string value;
    JSON_FIELDS(enabled, value)
};

/// An event is present while every enabled requirement holds.
struct EventRequirement {
    IntReq gFlagOn;
    IntReq gFlagOff;
    IntReq lFlagOn;
    IntReq lFlagOff;
    IntReq stageCleared;  // the value is a stage id
    IntReq stageNotCleared;
    StringReq mission;  // an event that names a mission is never present
    StringReq missionComplete;
    bool stageClear = false;  // these two ask about the stage in play
    bool stageNotClear = false;
    JSON_FIELDS(gFlagOn, gFlagOff, lFlagOn, lFlagOff, stageCleared, stageNotCleared, mission, missionComplete,
                stageClear, stageNotClear)
};

/// A character or trigger on a map, with its script.
struct Event {
    int id = 0;  // negative for the events made from doors, treasures, battles and warp points
    int x = 0;
    int y = 0;
    int layer = 0;          // 0 with the player, 1 above the tile map, 2 under the world map's routes
    std::string boot;       // a BootCondition
    std::string direction;  // facing and frame, such as "FRONT1"
    bool fixed = false;     // never turns
    bool animation = false;
    bool flip = false;
    bool slideUp = false;
    EventRequirement requirement;
    int imageId = 0;          // negative: none; from 1000 and from 2000: a tile of the first and second tile set
    bool objTexture = false;  // from the object sheet instead of the character sheet
    Script script;
    bool ghost = false;
    bool invisible = false;
    int noSave = 0;           // not 0: running it asks for no full save
    std::string displayName;  // of the town resident that it stands for
    int sourceImageId = -1;   // `imageId` before the resident's picture replaced it
    JSON_FIELDS(id, x, y, layer, boot, direction, fixed, animation, flip, slideUp, requirement, imageId, objTexture,
                script, ghost, invisible, noSave, displayName, sourceImageId)

    std::optional<TileRect> hitArea;  // set when the event becomes active; never stored

    bool isTalkBoot() const { return boot == BootCondition::TALK; }
    bool isConflictBoot() const { return boot == BootCondition::CONFLICT; }
    bool isAutoBoot() const { return boot == BootCondition::AUTO; }
    bool isTouchEvent() const { return boot == BootCondition::TOUCH; }
};

using EventPtr = std::shared_ptr<Event>;

}  // namespace game
