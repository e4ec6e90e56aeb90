/*
 * Turns the doors, warp points, enemies and treasures placed on a map into ordinary events with
 * ready-made scripts. Each constructor takes position, id and trigger from placedAt, then adds a
 * picture and the commands to play. From there on they can run like events written by hand. What a
 * treasure shows and how it is triggered also depend on whether it has been taken.
 */
#include "game/command/events/PlacedEvents.h"

#include "game/model/event/Command.h"
#include "game/model/flag/Progress.h"
#include "game/model/stage/Stage.h"
#include "game/model/treasure/ItemInfoTreasureBox.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"

namespace game {
namespace {

struct EventPicture {
    int imageId;
    const char* facing = "FRONT1";
};

constexpr int FIRST_KEY_ITEM = 1002;
// Indexed by door type, in step with the key items: type 0 needs item 1002, type 2 needs item
// 1004. A new row needs a key item with the next id.
constexpr EventPicture DOOR_PICTURES[] = {{94, "LEFT1"}, {94, "LEFT2"}, {94, "BACK1"}};
// Indexed by picture type. Row 0 has no picture and also serves types outside the table.
constexpr EventPicture WARP_PICTURES[] = {{-1}, {36}, {36, "FRONT2"}, {36}, {36, "FRONT2"}};

constexpr int DEFAULT_ENEMY_IMAGE = 16;
constexpr int SURPRISE = 1;
constexpr int LAST_DUNGEON_STAGE = 136;

// On the object sheet.
constexpr EventPicture HIDDEN_TREASURE{100};
constexpr EventPicture CHEST{4};
constexpr EventPicture GLINT{2};
constexpr EventPicture PLAIN_BOX{0};

struct BoxPicture {
    int itemId;
    EventPicture picture;
};

constexpr BoxPicture BOX_PICTURES[] = {
    {5001, {19, "RIGHT1"}}, {5002, {1}}, {5003, {19, "RIGHT2"}}, {5004, {20, "RIGHT1"}}};

constexpr const char* LOCKED_BOX_LINES[] = {
    "[member2]\nお、これは立派な宝箱だな。\n何が入ってるんだ？",
    "[member2]\n…ん？\nあれ？",
    "[member2]\nダメだ、あかないぜ。\n鍵がかかってるみたいだ。",
    "[member3]\nここですぐに開けるのは\n難しそうね。",
    "[member3]\n一旦、持ってかえりましょう。",
};

Event placedAt(const auto& object, int id, const char* boot) {
    return {.id = id, .x = object.x, .y = object.y, .boot = boot};
}

void givePicture(Event& event, const EventPicture& picture) {
    event.imageId = picture.imageId;
    event.direction = picture.facing;
}

cmd::Battle fightOf(const EnemyBattle& battle) {
    cmd::Battle fight{.enemyInfoIds = battle.enemies,
                      .enemyInfoIds2 = battle.enemies2,
                      .countDefeat = true,
                      .enableEscape = battle.enableEscape,
                      .hpCorrection = battle.hpCorrection,
                      .eraseEvent = true};
    const Stage* stage = Progress::stageInPlay();
    // This case comes first, so a battle with an hpCorrection of 2 in the last dungeon gets the
    // strong enemy's music. It also forbids escape, whatever the battle itself allows.
    if ((stage && stage->tag == "monster_hunt") || battle.hpCorrection > 1) {
        fight.bgm = "bgm_strong_enemy.mp3";
        fight.enableEscape = false;
    } else if (stage && stage->id == LAST_DUNGEON_STAGE) {
        fight.bgm = "bgm_last_dungeon_battle.mp3";
    }
    return fight;
}

}  // namespace

DoorEvent::DoorEvent(const Door& door, int eventId) : Event(placedAt(door, eventId, BootCondition::TALK)) {
    const bool isKnown = door.type >= 0 && door.type < std::ssize(DOOR_PICTURES);
    // The type is checked before it is used as an index. An unknown type and a key missing from
    // the master data both end in the FormatError below, and no event is made.
    const ItemInfo* key = isKnown ? $master().getItemInfoById(FIRST_KEY_ITEM + door.type) : nullptr;
    if (!key) throw FormatError(fmt::format("the door at ({}, {}) has no key", x, y));
    givePicture(*this, DOOR_PICTURES[door.type]);
    fixed = true;
    // Without the key the script runs into ScriptEnd and the door stays. With it, the jump to
    // "have" skips that command and the door is erased.
    script = makeScript(cmd::IfItemOn{.itemId = key->refName, .label = "have"}, cmd::ScriptEnd{},
                        cmd::Label{.name = "have"}, cmd::EventErase{});
}

WarpPointEvent::WarpPointEvent(const WarpPoint& warpPoint, int eventId)
    : Event(placedAt(warpPoint, eventId, BootCondition::CONFLICT)) {
    const bool isKnown = warpPoint.pictType >= 0 && warpPoint.pictType < std::ssize(WARP_PICTURES);
    givePicture(*this, WARP_PICTURES[isKnown ? warpPoint.pictType : 0]);
    script = makeScript(
        cmd::Warp{.event = warpPoint.event, .x = warpPoint.warpX, .y = warpPoint.warpY, .direction = warpPoint.direct});
}

EnemyBattleEvent::EnemyBattleEvent(const EnemyBattle& battle, int eventId)
    : Event(placedAt(battle, eventId, BootCondition::AUTO)) {
    // Only a negative id means that none was given; 0 is a picture of its own.
    imageId = battle.imageId < 0 ? DEFAULT_ENEMY_IMAGE : battle.imageId;
    direction = battle.direction.empty() ? "FRONT1" : battle.direction;
    animation = true;
    // The enemy notices the party, shows its surprise for 0.9 seconds, closes in and fights. The
    // steps stopped at the start must be started again before it moves. As the event is AUTO, it
    // is erased with the battle so that it does not come due again.
    script =
        makeScript(cmd::BgmStop{}, cmd::StepStop{}, cmd::EventLook{.id = -1},
                   cmd::EventEmotion{.eventId = id, .emotion = SURPRISE}, cmd::Wait{.time = 0.9}, cmd::DelEmotion{},
                   cmd::StepStart{}, cmd::ConflictMove{.id = id, .speed = battle.conflictSpeed}, fightOf(battle));
}

TreasureEvent::TreasureEvent(const Treasure& treasure, int eventId, bool isGot)
    : Event(placedAt(treasure, eventId, BootCondition::TALK)) {
    // A treasure without an item gives a null pointer here, and the cast then simply yields null.
    const bool isLockedBox = dynamic_cast<const ItemInfoTreasureBox*>(treasure.getItem()) != nullptr;
    // The lines go in ahead of OpenTreasure, so they are read before the box is taken. They appear
    // for untaken boxes until the tutorial flag is on.
    if (isLockedBox && !isGot && !Progress::isOn(FlagId::START_TREASURE_BOX_TUTORIAL))
        for (const char* line : LOCKED_BOX_LINES) script.push_back(makeCommand(cmd::ViewText{.text = line}));
    script.push_back(makeCommand(cmd::OpenTreasure{.treasure = treasure, .isGot = isGot}));
    choosePicture(treasure, isGot);
}

void TreasureEvent::choosePicture(const Treasure& treasure, bool isGot) {
    // Defaults for every kind of treasure; the branch for a treasure with its own picture
    // overrides both, so they have to be set first.
    fixed = true;
    objTexture = true;
    if (isGot || treasure.pictType == Treasure::PICT_HIDDEN) {
        // Replaces the TALK trigger from the constructor: a treasure that is hidden or already
        // taken is triggered by contact.
        boot = BootCondition::CONFLICT;
        givePicture(*this, HIDDEN_TREASURE);
    } else if (treasure.pictType == Treasure::PICT_BOX) {
        const ItemInfo* item = treasure.getItem();
        // Matched by item id: item 5002 gets picture 1, while an item outside the table, or none
        // at all, gets the plain box.
        const BoxPicture* box = item ? findRow(BOX_PICTURES, item->id, &BoxPicture::itemId) : nullptr;
        givePicture(*this, box ? box->picture : PLAIN_BOX);
    } else if (treasure.pictType == Treasure::PICT_OWN) {
        givePicture(*this, {treasure.imageId, treasure.imageDirection.c_str()});
        // The picture is the treasure's own, so its id must not be looked up on the object sheet.
        objTexture = false;
        fixed = treasure.imageFixed;
        animation = treasure.imageAnimation;
    } else {
        // A sparkling treasure gets the glint too, though EventFigures draws it as an animated
        // object until it is taken.
        givePicture(*this, treasure.pictType == Treasure::PICT_CHEST ? CHEST : GLINT);
    }
}

}  // namespace game
