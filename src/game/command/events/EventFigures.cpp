/*
 * Chooses the picture of an event and builds the character that shows it. The image id comes from
 * a party member, from a resident or from the event itself, and decides which sheet the frames are
 * cut from. A negative id gives an empty character, which still has a tile and triggers. A picture
 * that cannot be cut is reported, and the character is made all the same. Creating a character can
 * also write to its event, as a resident's picture and name are stored there.
 */
#include "game/command/events/EventFigures.h"

#include "game/assets/CommonAssets.h"
#include "game/display/CharaImageHelper.h"
#include "game/display/map/Map.h"
#include "game/display/map/objects/TreasureMapObject.h"
#include "game/model/event/Command.h"
#include "game/model/event/MapEvent.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHelper.h"
#include "game/model/member/Member.h"
#include "game/model/town/HitogataSaveId.h"
#include "game/model/util/Path.h"
#include "game/service/UserDataService.h"
#include "game/tmx/TmxMap.h"
#include "orvel/assets/UnloadableFiles.h"

namespace game {
namespace {

constexpr int NO_IMAGE = -1;
constexpr int IMAGES_PER_TILE_SET = 1000;

/// Events of the story that show the player's own creatures.
struct StandIns {
    std::string_view file;
    std::array<int, UserData::MEMBER_PER_PARTY> eventIds;  ///< by slot
    bool showLockedMembers = false;
};

// The order of the ids matters, as their place is the party slot: in "maou_castle5.event", event
// 14 stands second and so shows the member in slot 1. A file may have several rows.
constexpr StandIns STAND_INS[] = {
    {"stage5_11_b1f_demo.event", {2, 3, 4}},
    {"stage5_11_b1f_demo.event", {11, 13, 12}},
    {"stage5_11_b1f.event", {3, 4, 5}, true},
    {"maou_castle5.event", {12, 14, 13}},
    {"ending01.event", {1, 3, 2}},
};

bool risesIntoPlace(std::string_view file, int eventId) {
    return (file == "stage5_11_b1f_demo.event" && eventId >= 5 && eventId <= 7) ||
           (file == "ending01.event" && eventId >= 7 && eventId <= 9);
}

std::optional<int> standInMemberId(std::string_view file, int eventId) {
    const UserData& record = UserData::current();
    for (const StandIns& row : STAND_INS) {
        // An id that is not in the row gives the row's size as its slot, and the row is passed
        // over.
        const auto slot = std::ranges::find(row.eventIds, eventId) - row.eventIds.begin();
        if (row.file != file || slot == std::ssize(row.eventIds)) continue;
        if (!row.showLockedMembers) return record.partyMemberIds[slot];
        // With fewer locked members than slots the search goes on and may end with nothing; the
        // event then keeps its own picture.
        if (slot < std::ssize(record.lockedMemberId)) return record.lockedMemberId[slot];
    }
    return std::nullopt;
}

void moveResidentIn(std::string_view file, Event& event) {
    const int saveId = HitogataSaveId::getSaveId(file, event.id);
    const auto resident = saveId == HitogataSaveId::NONE ? std::nullopt : $userData().getHitogataSelectHistory(saveId);
    if (!resident) return;
    const Job* job = JobHelper::findByRefName(resident->jobRefName);
    // The event's own picture is kept in sourceImageId. With picture 20 and a job picture of 7,
    // the event ends with source 20 and image 7, and a second pass finds the source filled and
    // swaps nothing. A job that is not found leaves the picture alone, but the name below is still
    // set.
    if (job && event.sourceImageId == NO_IMAGE) event.sourceImageId = std::exchange(event.imageId, job->imageIndex);
    event.displayName = resident->name;
}

int getImageId(std::string_view file, Event& event) {
    if (const auto memberId = standInMemberId(file, event.id)) {
        const MemberPtr member = UserData::current().getMember(*memberId);
        return member ? member->job->imageIndex : NO_IMAGE;
    }
    moveResidentIn(file, event);
    return event.imageId;
}

/// The sheet that a figure is cut from, and its file in the install.
struct FigureSheet {
    std::optional<SheetCell> cell;  ///< none for the town's figures, which are cut by the picture helper
    std::string file;               ///< none where there is no such sheet
};

FigureSheet sheetOf(const Map& map, int imageId, bool fromObjectSheet) {
    constexpr std::string_view CHARACTERS = "img/chara_velquin.png";
    // The object sheet serves only ids below 1000; from there on the flag has no effect.
    if (imageId < IMAGES_PER_TILE_SET && fromObjectSheet)
        return {SheetCell::ofImage(CommonAssets::instance()->objTexture(), imageId), "img/obj.png"};
    // Must come before the next test, which takes every id from TOWN_IMAGE_INDEX upwards and would
    // cut these figures from a cell.
    if (imageId >= CharaImageHelper::TOWN_IMAGE_INDEX && imageId <= CharaImageHelper::KEMUKUJARA_IMAGE_INDEX)
        return {std::nullopt, std::string(CHARACTERS)};
    if (imageId < IMAGES_PER_TILE_SET || imageId >= CharaImageHelper::TOWN_IMAGE_INDEX)
        return {SheetCell::ofImage(CommonAssets::instance()->charaTexture(), imageId), std::string(CHARACTERS)};

    // Ids from 1000 up to TOWN_IMAGE_INDEX lie on the map's own tile sets: 1005 is cell 5 of the
    // set at index 0. The set number stops at 2, so any higher id stays on the set at index 1 and
    // only its cell number grows.
    const int setNumber = std::min(imageId / IMAGES_PER_TILE_SET, 2);
    const TmxTileSet* tileSet = map.tmxMap()->getTileSetByIndex(setNumber - 1);
    if (!tileSet) return {};  // A set that the map never had.
    return {SheetCell::ofImage(map.getTileTexture(*tileSet), imageId - setNumber * IMAGES_PER_TILE_SET,
                               SheetCell::FIGURES_PER_TILE_SET_ROW),
            Map::tileImagePath(map.mapEvent()->info.layout, *tileSet)};
}

Character::Frames framesOf(const Map& map, const Event& event, int imageId) {
    // No picture is wanted here, so nothing is reported.
    if (imageId < 0) return {};
    const FigureSheet sheet = sheetOf(map, imageId, event.objTexture);
    Character::Frames frames;
    if (sheet.cell)
        frames = Character::framesAt(*sheet.cell);
    else if (!sheet.file.empty())
        frames = Character::framesOfFigure(imageId);
    // The first frame speaks for all of them: if it is missing, the whole figure counts as
    // missing.
    if (!frames.front().front()) {
        // A figure that a sheet could hold and this one lacks is the sheet's fault, as when another picture has taken
        // its place; one that no sheet could hold, or on a set that the map never had, comes from a damaged event
        // file. The player is told of that file.
        const bool sheetLacksIt = !sheet.file.empty() && (!sheet.cell || sheet.cell->fitsAnySheet());
        Runtime::reportDefect(fmt::format("{}: event {}: there is no image {}{}", map.mapEvent()->fileName, event.id,
                                          imageId, sheetLacksIt ? " on " + sheet.file : ""));
        UnloadableFiles::current().report(sheetLacksIt ? sheet.file : Path::getEventFilePath(map.mapEvent()->fileName));
    }
    return frames;
}

bool sparkles(const Event& event) {
    // Only the first command is looked at. Once the treasure has been taken, the event gets an
    // ordinary character instead.
    const auto* open = event.script.empty() ? nullptr : event.script.front()->as<cmd::OpenTreasure>();
    return open && open->treasure.pictType == Treasure::PICT_SPARKLE && !open->isGot;
}

bool mentions(const std::string& facing, std::string_view word) {
    return facing.find(word) != facing.npos;
}

Ref<Character> createPicturedCharacter(const Map& map, const Event& event, int imageId, OJuggler* clock) {
    const int facing = Direction::fromString(event.direction, Direction::LEFT);
    Ref<Character> character;
    if (sparkles(event)) {
        const auto treasure = make<TreasureMapObject>(event.fixed, facing);
        treasure->startAnimation(clock);
        character = treasure;
    } else {
        character = make<Character>(framesOf(map, event, imageId), event.fixed, facing);
    }
    // A "2" in the direction, as in "LEFT2", selects the second state of the animation; the word
    // itself gives the facing.
    if (mentions(event.direction, "2")) character->setAnimationState(1);
    character->animation = event.animation && !event.ghost;
    character->fadeInWhenAppear = risesIntoPlace(map.mapEvent()->fileName, event.id);
    return character;
}

}  // namespace

Ref<Character> EventFigures::createCharacter(const Map& map, const EventPtr& event, OJuggler* clock) {
    const int imageId = getImageId(map.mapEvent()->fileName, *event);
    // An event without a picture still needs a character, because the tile and the trigger flags
    // below are kept on it.
    const Ref<Character> character =
        imageId < 0 ? Ref<Character>(make<EmptyCharacter>()) : createPicturedCharacter(map, *event, imageId, clock);
    character->event = event;
    character->setTile({event->x, event->y});
    character->layer = event->layer;
    character->conflictEvent = event->isConflictBoot();
    character->touchEvent = event->isTouchEvent();
    character->setEventVisible(!event->invisible);
    return character;
}

void EventFigures::changeCharacter(const Map& map, Character* character, int imageId, const std::string& direction) {
    // The event is changed along with the character, so that a character created from it later
    // starts from the new picture and direction.
    character->event->imageId = imageId;
    character->event->direction = direction;
    character->changeAnimation(framesOf(map, *character->event, imageId));
    if (!character->fixed) return;

    // LEFT stands when none of the words occurs. "BACK2" turns the character up and sets state 1.
    int facing = Direction::LEFT;
    if (mentions(direction, "BACK")) facing = Direction::UP;
    if (mentions(direction, "RIGHT")) facing = Direction::RIGHT;
    if (mentions(direction, "FRONT")) facing = Direction::DOWN;
    // The flag is down only while state and facing are applied; it has to be raised again, or the
    // character would no longer count as fixed.
    character->fixed = false;
    if (mentions(direction, "2")) character->setAnimationState(1);
    character->setDirection(facing);
    character->fixed = true;
}

}  // namespace game
