/*
 * Builds the line of characters that walks the map, from the user record, and puts it in place.
 * refreshMembers makes a whole new party each time: the first one is placed by the map's data or a
 * saved position, a later one steps into the tiles of the party it replaces. The first character
 * is the leader, handed to the map controller as its player; the rest become its followers. Damage
 * from the floor is dealt to the members of the record, not to these characters.
 */
#include "game/model/flag/Progress.h"
#include "game/model/job/Job.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/scenes/map/MapEventScene.h"

namespace game {
namespace {

// Cells of the character sheet.
constexpr PointInt SHIP_CELL{34, 16};
constexpr PointInt PIRUKE_CELL{30, 0};
constexpr PointInt YURUBE_CELL{16, 20};
constexpr PointInt RANBOU_CELL{34, 4};

/// Of the desert, which a cooling patch keeps off.
constexpr int HEAT_DAMAGE = 1;

Ref<Character> createWalker(Character::Frames frames) {
    const auto character = make<Character>(std::move(frames));
    character->animation = true;
    return character;
}

Ref<Character> createWalker(PointInt cell) {
    return createWalker(Character::framesAt(SheetCell::onCharacterSheet(cell.x, cell.y)));
}

// Copies tile and direction but not prevPos, which a caller must carry over itself if it matters.
void takePlaceOf(Character* character, const Character* other) {
    character->setTile(other->tile());
    character->setDirection(other->direction());
}

PointInt tileBehind(const Character* character) {
    // Before a first step, or after a warp has reset prevPos, this is the character's own tile.
    return character->prevPos.value_or(character->tile());
}

}  // namespace

Ref<Character> MapEventScene::createCharacterFromJob(const Job* job) {
    return createWalker(Character::framesOfFigure(job->imageIndex));
}

MapEventScene::Characters MapEventScene::createPartyCharactes() {
    Characters characters;
    for (const MemberPtr& member : UserData::current().partyMembers())
        characters.push_back(createCharacterFromJob(member->job));
    return characters;
}

MapEventScene::Characters MapEventScene::createParty(bool forcePiruke, bool forceYurube) {
    // The ship stands for everybody: one walker, without followers or companions.
    if (UserData::current().isRidingShip()) return {createWalker(SHIP_CELL)};

    Characters party = createPartyCharactes();
    // A story scene needs somebody to stand in its room, even before the first creature is born.
    if (party.empty()) party.push_back(createWalker(Character::Frames{}));
    // The companions and the guest walk with a stage in play (or a town visit), never without one.
    if (!UserData::current().currentStageState) return party;
    // The order of these lines is the order of walking, behind the members of the party.
    if (forcePiruke || Progress::isOn(FlagId::EXIST_PIRUKE))
        party.emplace_back(createWalker(PIRUKE_CELL))->isPiruke = true;
    if (forceYurube || Progress::isOn(FlagId::EXIST_YURUBE)) party.push_back(createWalker(YURUBE_CELL));
    if (Progress::isOn(FlagId::EXIST_RANBOU) && !isWorldMap()) party.push_back(createWalker(RANBOU_CELL));
    return party;
}

void MapEventScene::refreshMembers(bool isFirst, bool forcePiruke, bool forceYurube) {
    Characters party = createParty(forcePiruke, forceYurube);
    isFirst ? placeParty(std::move(party)) : replaceParty(std::move(party));
    mapController->updateZOrder();
}

// The first source that applies wins: the remembered place on the world map, the scene's data, an
// enabled saved position, and last the map's own start.
void MapEventScene::placeLeader(Character* leader) {
    UserData& record = UserData::current();
    const auto place = [leader](int x, int y, int direction) {
        leader->setTile({x, y});
        leader->setDirection(direction);
    };
    // -1 marks a coordinate that has not been remembered.
    if (isWorldMap() && record.mapX != -1 && record.mapY != -1) {
        place(record.mapX, record.mapY, Direction::DOWN);
    } else if (data.x && data.y) {
        place(*data.x, *data.y, data.direction.value_or(Direction::NONE));
    } else if (PlayerPosition& saved = record.playerPosition; saved.enable) {
        place(saved.x, saved.y, saved.direction);
        mapEvent->fromDirection = saved.fromDirection;
        // The exchange empties the saved list, so that its rooms are opened on the mini map once
        // only.
        for (const uint32_t room : std::exchange(saved.openedRooms, {}))
            record.getMiniMapStatus(mapEvent->fileName).setVisibleXY(room, mapEvent.get());
    } else {
        place(mapEvent->startX, mapEvent->startY, mapEvent->info.startDirection);
    }
}

void MapEventScene::placeParty(Characters party) {
    Character* leader = party.front();
    placeLeader(leader);
    mapEvent->setPlayerPosition(leader->tile(), leader->direction());
    mapController->setPlayer(leader);

    // The party is never empty here, as createParty adds a blank walker when there are no members.
    mapController->followers.assign(party.begin() + 1, party.end());
    for (Character* follower : mapController->followers) {
        // Everybody starts on the leader's tile.
        takePlaceOf(follower, leader);
        mapController->addObject(follower);
    }
    if (data.visible) mapController->setPlayerVisible(*data.visible);
}

// New followers take the tiles of the old ones in order, and those left over go where the last old
// one came from. With two old followers and three new ones, the first two take over their places
// and the third gets the tile behind the second. Without old followers that is the tile behind the
// old leader.
void MapEventScene::replaceParty(Characters party) {
    Character* ahead = party.front();
    // Held by a Ref, because the old leader is still read after the controller has let go of him.
    const Ref<Character> oldLeader = mapController->player();
    takePlaceOf(ahead, oldLeader);
    ahead->prevPos = oldLeader->prevPos;
    mapController->removeObject(oldLeader);
    mapController->setPlayer(ahead);

    // The old line is kept aside: its places are read in the loop, and only then is it removed
    // from the map.
    const Characters oldFollowers = std::exchange(mapController->followers, Characters(party.begin() + 1, party.end()));
    PointInt freeSpot = tileBehind(oldLeader);
    for (std::size_t place = 0; Character * follower : mapController->followers) {
        if (place < oldFollowers.size()) {
            takePlaceOf(follower, oldFollowers[place]);
            freeSpot = tileBehind(oldFollowers[place++]);
        } else {
            follower->setTile(freeSpot);
            follower->look(ahead);
        }
        mapController->addObject(follower);
        ahead = follower;
    }
    for (Character* follower : oldFollowers) mapController->removeObject(follower);
    // Hiding was applied to the characters just removed, so it has to be repeated for the new
    // ones.
    if (!MapController::playerVisible()) mapController->setPlayerVisible(false);
}

Future<> MapEventScene::onFloorDamage(int damage) {
    if (damage == HEAT_DAMAGE && Progress::isOn(FlagId::HAS_HIEPITA)) return {};
    bool anyoneHurt = false;
    // |= calls floorDamage for each member, where || would stop at the first one hurt.
    for (const MemberPtr& member : UserData::current().partyMembers()) anyoneHurt |= member->floorDamage(damage) > 0;
    if (!anyoneHurt) return {};
    if (ui) ui->refreshStatus();
    return filterContainer->poison();
}

}  // namespace game
