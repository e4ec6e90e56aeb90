#include "drive/player/Player.h"

#include <ranges>

#include "drive/player/FirstAid.h"
#include "game/model/event/Command.h"
#include "game/model/event/Event.h"
#include "game/model/flag/FlagId.h"
#include "game/model/flag/Progress.h"
#include "game/model/flag/SituationUtil.h"
#include "game/model/item/CrystalBall.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/job/Job.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/Member.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/stage/StageState.h"
#include "game/model/stage/SubStageType.h"
#include "game/scenes/map/MapEventScene.h"
#include "game/scenes/substage/StageListScene.h"
#include "game/scenes/substage/StageTypeListScene.h"
#include "game/scenes/title/TitleScene.h"
#include "game/scenes/world/SpotInfoDisplay.h"
#include "game/scenes/world/StageSelectScene.h"
#include "game/service/MasterService.h"
#include "game/service/UserDataService.h"
#include "game/view/popup/LimitWindows.h"

namespace drive {
namespace {

using Sight::isOnFieldMap;

constexpr std::string_view TOWN_OF_MONSTERS = "モンスティル";
constexpr std::string_view FAIRY_FOREST = "fairy_forest";
constexpr std::string_view GHOST_MOUNTAIN = "ghost_mountain";
constexpr int MOST_VAIN_BALL_TRIPS = 3;
constexpr std::string_view BUY = "買う";

/// In the order of the story, which runs from south to north.
std::vector<SpotPtr> openSpots(const std::function<bool(const Spot&)>& isWanted) {
    std::vector<SpotPtr> spots = Sight::scene<StageSelectScene>()->mapEvent->spots;
    std::erase_if(spots, [&](const SpotPtr& spot) { return spot->isLocked() || !isWanted(*spot); });
    std::ranges::stable_sort(spots, std::greater(), [](const SpotPtr& spot) { return spot->y / Room::WORLD_HEIGHT; });
    return spots;
}

bool hasTreasureLeft(const SpotPtr& spot) {
    return std::ranges::any_of($userData().getTreasureBoxStatus(*spot),
                               [](const TreasureStatus& line) { return line.notCollect() > 0; });
}

/// Gives a place a value for as long as it lives, and then the one it had, however the scope ends.
template <class Value>
class Lent {
public:
    Lent(Value& place, Value value) : _place(place), _before(std::exchange(place, std::move(value))) {}
    ~Lent() { _place = std::move(_before); }
    Lent(const Lent&) = delete;
    Lent& operator=(const Lent&) = delete;

private:
    Value& _place;
    Value _before;
};

/// Its talk takes gold and gives that kind of ball.
bool sells(const game::Event& event, int ballId) {
    const std::string& ball = CrystalBall::getItemInfo(ballId)->refName;
    const auto takesGold = [](const CommandPtr& command) {
        const auto* money = command->as<cmd::Money>();
        return money && money->money < 0;
    };
    const auto givesBall = [&](const CommandPtr& command) {
        const auto* item = command->as<cmd::ItemOn>();
        return item && item->item == ball;
    };
    return std::ranges::any_of(event.script, takesGold) && std::ranges::any_of(event.script, givesBall);
}

/// "; defeat (continued with a video): turn T: ID HP ... against ..." for each, or "(not continued)".
std::string describe(const std::vector<Reflexes::Defeat>& defeats) {
    std::string text;
    for (const Reflexes::Defeat& defeat : defeats) {
        const std::string way =
            defeat.continuedWith.empty() ? "not continued" : "continued with " + defeat.continuedWith;
        text += fmt::format("; defeat ({}): {}", way, defeat.battle);
    }
    return text;
}

template <class Row>
Row* findRow(const std::function<bool(const Row&)>& isWanted) {
    Row* found = nullptr;
    Sight::visitShown(*Sight::scene(), [&](DisplayObject& object) {
        if (auto* row = as<Row>(&object); row && isWanted(*row)) found = row;
    });
    return found;
}

}  // namespace

void Player::playToTheEnd() {
    constexpr int LAST_STAGE = 136;
    _reflexes.haltsWhen = [] {
        return Progress::isOn(FlagId::DONE_GAMECLEAR) && Sight::scene() && as<TitleScene>(Sight::scene());
    };
    playUntilCleared(LAST_STAGE);
    _reflexes.haltsWhen = [] { return false; };
    if (!as<TitleScene>(Sight::scene())) throw Error("the ending has not led to the title screen");
}

void Player::playUntilCleared(int stageId) {
    while (true) {
        try {
            playMap();
            // The story's own maps, as the opening, are played outside any visit.
            if (const std::string lost = defeats(); !lost.empty())
                _hand.driver().output() << "a map of the story" << lost << std::endl;
            if (_reflexes.haltsWhen() || Progress::hasCleared(stageId)) return;
            takeTurn();
        } catch (const Interrupted&) {
            // The next round finds out where the game has resumed.
        }
    }
}

void Player::playMap() {
    for (_reflexes.settle(); isOnFieldMap(); _reflexes.settle()) {
        noteTraders();
        if (!_explorer) _explorer.emplace(_hand, 1);
        if (!giveFirstAid(_hand)) _explorer->step();
    }
    _explorer.reset();
}

void Player::playTo(const std::string& text) {
    constexpr int MOST_DEFEATS = 5;
    const StageState* played = Progress::stageState();
    const game::Stage* stage = played ? played->stage : nullptr;
    const auto isShown = [&] { return _hand.driver().phone().shows(text); };
    for (int defeats = 0;;) {
        _reflexes.answerUntil([&] { return isShown() || Reflexes::isFree(); });
        if (isShown()) return;
        if (!isOnFieldMap()) {
            // A defeat sends the party home, and the player sets out for the stage again.
            const bool isLost = stage && !stage->isCleared() && Sight::scene<StageSelectScene>();
            if (!isLost || ++defeats == MOST_DEFEATS) throw Error("the map has ended without the text");
            const std::vector<SpotPtr> spots = openSpots([&](const Spot& spot) { return spot.stage() == stage; });
            if (spots.empty()) throw Error("the map has ended without the text, and its spot is shut");
            setOutFor(*spots.front());
            _explorer.reset();
            continue;
        }
        if (!_explorer) _explorer.emplace(_hand, 1);
        if (!giveFirstAid(_hand)) _explorer->step();
    }
}

void Player::playSpot(const std::function<bool(const Spot&)>& isWanted) {
    _trainer.openTab(MainScene::WORLD_MAP);
    const std::vector<SpotPtr> spots = openSpots(isWanted);
    if (spots.empty()) throw Error("the world map has no such spot open");
    visit(*spots.front());
}

void Player::playSubStage(const game::Stage& stage) {
    constexpr int MOST_GESTURES = 20;
    const int clearsBefore = UserData::current().getClearStageCount(stage.id);
    _trainer.openTab(MainScene::WORLD_MAP);
    awaitStamina(stage);
    for (int gestures = 0; !isOnFieldMap(); ++gestures, _hand.wait(1)) {
        if (gestures == MOST_GESTURES) throw Error("the party cannot set out for " + stage.name);
        if (Sight::scene()) stepTowardsSubStage(stage);
    }
    playMap();
    if (UserData::current().getClearStageCount(stage.id) == clearsBefore)
        throw Error("the party has lost " + stage.name);
}

void Player::stepTowardsSubStage(const game::Stage& stage) {
    // A spot's panel covers the door, and has a start button of its own.
    if (Sight::scene<StageSelectScene>() && Sight::find<SpotInfoDisplay>()) return _hand.back();
    // Its start refuses a bag that is too full, as a stage's does, and the player makes room as it does there.
    if (UserData::current().isOverItemLimit() && Sight::find<AlertOverItemLimitWindowView>())
        return _reflexes.answerUntil([] { return !UserData::current().isOverItemLimit(); });
    if (_hand.push("OK") || _hand.push("冒険に出発する") || _hand.push("異世界への扉")) return;
    if (Sight::scene<StageTypeListScene>()) {
        _hand.tap(
            findRow<SubStageTypeButton>([&](const auto& row) { return row.subStageType->stageTag == stage.tag; }));
    } else if (Sight::scene<StageListScene>()) {
        _hand.tap(findRow<StageInfoButton>([&](const auto& row) { return row.stage == &stage; }));
    }
}

void Player::takeTurn() {
    constexpr int MOST_DEFEATS = 30;
    constexpr int MOST_REPLAYS = 4;
    _trainer.openTab(MainScene::WORLD_MAP);
    _trainer.takeLessons();
    if (_trainer.wantsFairy()) {
        if (const game::Stage* forest = easiestOpen(FAIRY_FOREST)) return fetchFairy(*forest);
    }
    if (const auto ball = _trainer.wantedBall()) {
        if (_trainer.traders.contains(*ball) && _vainPurchases[*ball] < MOST_VAIN_BALL_TRIPS) return buyBalls(*ball);
        const game::Stage* mountain = easiestOpen(GHOST_MOUNTAIN);
        if (mountain && _vainBallTrips[*ball] < MOST_VAIN_BALL_TRIPS) return fetchBalls(*mountain, *ball);
    }
    _trainer.makeCreatures();
    _trainer.evolveParty();
    _trainer.openTab(MainScene::WORLD_MAP);

    const SpotPtr spot = nextSpot();
    if (!spot) return lookForAWayOn();
    // The party is chosen on the spot's panel, and only then is it known who can be spared.
    walkTo(*spot);
    _trainer.arrangeParty();
    _trainer.arrangeSupporters();
    if (_searches == 0 || !SituationUtil::isBuildingTownBeforeShip()) {
        _trainer.strengthenParty();
        _trainer.sellSpares();
    }
    const bool isNew = spot->isStage() && !spot->stage()->isCleared();
    if (isNew) _searches = 0;
    // A stage that has beaten it, it crosses by the shortest way.
    visit(*spot, isNew && _defeatsInARow > 0 ? 0 : 1);
    if (!isNew) return;
    _defeatsInARow = spot->stage()->isCleared() ? 0 : _defeatsInARow + 1;
    _replaysDue = UserData::current().partyMembers().empty() ? 0 : std::min(2 * _defeatsInARow, MOST_REPLAYS);
    if (_defeatsInARow == MOST_DEFEATS) throw Error("the party cannot beat " + spot->name());
}

/// The easiest that is open.
const game::Stage* Player::easiestOpen(std::string_view tag) const {
    const game::Stage* easiest = nullptr;
    for (const game::Stage* stage : $master().getStage(tag)) {
        if (!stage->isLocked() && (!easiest || stage->aimLevel < easiest->aimLevel)) easiest = stage;
    }
    return easiest;
}

/// One run for what the sub-stage gives. A defeat only costs the stamina. False unless it was won.
bool Player::fetchFrom(const game::Stage& stage) {
    try {
        playSubStage(stage);
        return true;
    } catch (const Interrupted&) {
        throw;
    } catch (const Error& error) {
        _hand.driver().output() << "  " << error.what() << '\n';
        return false;
    }
}

/// Every clear of the forest gives its fairy, the same one back again once it has been used up.
void Player::fetchFairy(const game::Stage& forest) {
    fetchFrom(forest);
    const MemberList all = UserData::current().getAllMembersAsVector({}, true);
    const auto fairies =
        std::ranges::count_if(all, [](const MemberPtr& member) { return member->job == JobHolder::FAIRY; });
    _hand.driver().output() << fmt::format("{}: {} fairies", forest.name, fairies) << defeats() << std::endl;
}

/// Balls lie about the ghost mountain on every visit, those of the lower kinds on its easiest stage. The shop stops
/// selling those as the story goes on, and a recipe may still want what they give. A kind that a clear does not bring
/// is not looked for there again, nor one that the party has failed to bring back several times.
void Player::fetchBalls(const game::Stage& mountain, int ballId) {
    const UserData& record = UserData::current();
    const int itemId = CrystalBall::getItemId(ballId);
    const int heldBefore = record.getItemNum(itemId);
    const bool isWon = fetchFrom(mountain);
    const int held = record.getItemNum(itemId);
    if (held <= heldBefore) _vainBallTrips[ballId] = isWon ? MOST_VAIN_BALL_TRIPS : _vainBallTrips[ballId] + 1;
    _hand.driver().output() << fmt::format("{}: {} {}", mountain.name, held, CrystalBall::getItemInfo(ballId)->name)
                            << defeats() << std::endl;
}

/// One pack from a trader met before, who is found again by what its talk does.
void Player::buyBalls(int ballId) {
    const UserData& record = UserData::current();
    const int itemId = CrystalBall::getItemId(ballId);
    const int heldBefore = record.getItemNum(itemId);
    const PointInt place = _trainer.traders.at(ballId);
    _trainer.openTab(MainScene::WORLD_MAP);
    const auto towns = openSpots([&](const Spot& spot) { return spot.x == place.x && spot.y == place.y; });
    if (!towns.empty()) {
        const Lent<std::optional<std::string>> answer(_reflexes.answerToChoose, std::string(BUY));
        visit(*towns.front(), 0, [&](const Lead& lead) {
            return record.getItemNum(itemId) == heldBefore && lead.event && sells(*lead.event, ballId);
        });
    }
    const int held = record.getItemNum(itemId);
    if (held <= heldBefore) ++_vainPurchases[ballId];
    _hand.driver().output() << fmt::format("{}: {} {}", towns.empty() ? "no town" : towns.front()->name(), held,
                                           CrystalBall::getItemInfo(ballId)->name)
                            << std::endl;
}

void Player::noteTraders() {
    const auto* map = Sight::scene<MapEventScene>();
    if (!_townVisited || !map) return;
    for (const EventPtr& event : map->mapEvent->events) {
        const Character* figure = map->eventController->getEventChara(event->id);
        if (!figure || figure->event != event || !figure->eventVisible()) continue;
        for (int ballId = 0; ballId < CrystalBall::totalNum; ++ballId) {
            if (sells(*event, ballId)) _trainer.traders.try_emplace(ballId, PointInt{_townVisited->x, _townVisited->y});
        }
    }
}

SpotPtr Player::nextSpot() const {
    constexpr std::size_t RECENT = 3;
    const auto replayable = openSpots([](const Spot& spot) { return spot.isStage() && spot.isCleared(); });
    if (_replaysDue > 0 && !replayable.empty()) {
        const auto recent = replayable | std::views::reverse | std::views::take(RECENT);
        // What the last town asks for may lie in a chest that a stage crossed by the shortest way still keeps, as
        // the stage's panel counts.
        const auto keeping = std::ranges::find_if(recent, hasTreasureLeft);
        if (_searches > 0 && keeping != recent.end()) return *keeping;
        return replayable[replayable.size() - 1 - _replaysDue % std::min(RECENT, replayable.size())];
    }
    const auto fresh =
        openSpots([this](const Spot& spot) { return !spot.isCleared() && !_townsSeen.contains(spot.name()); });
    // A town may be waiting for the errand next to it.
    const auto errand =
        std::ranges::find_if(fresh, [](const SpotPtr& spot) { return spot->isStage() && spot->stage()->isSubStage(); });
    if (errand != fresh.end()) return *errand;
    const auto town = std::ranges::find_if(fresh, &Spot::isTown);
    return town != fresh.end() ? *town : fresh.empty() ? nullptr : fresh.front();
}

/// The story waits for something in the last town: a word, a creature of some kind, or hands to rebuild it.
void Player::lookForAWayOn() {
    constexpr int MOST_SEARCHES = 30;
    const auto towns = openSpots(&Spot::isTown);
    if (towns.empty() || ++_searches > MOST_SEARCHES) throw Error("the world map has no new spot open");
    while (SituationUtil::isBuildingTownBeforeShip() && _trainer.sendToTown()) continue;
    if (towns.back()->name() == TOWN_OF_MONSTERS) {
        walkTo(*towns.back());
        _trainer.keepOnlyMonsters();
    }
    visit(*towns.back(), 2);
    _trainer.openTab(MainScene::WORLD_MAP);
    if (!nextSpot()) _replaysDue = 2;
}

void Player::visit(const Spot& spot, int rounds, std::function<bool(const Lead&)> errand) {
    const game::Stage* stage = spot.stage();
    const int clearsBefore = stage ? UserData::current().getClearStageCount(stage->id) : 0;
    if (stage) awaitStamina(*stage);
    if (stage && _replaysDue > 0) --_replaysDue;
    setOutFor(spot);
    _explorer.emplace(_hand, rounds);
    _explorer->errand = std::move(errand);
    {
        const Lent<const Spot*> town(_townVisited, stage ? nullptr : &spot);
        playMap();
    }
    if (!stage) _townsSeen.insert(spot.name());
    report(spot, stage && UserData::current().getClearStageCount(stage->id) > clearsBefore);
}

/// Ends with the spot's panel open.
void Player::setOutFor(const Spot& spot) {
    const game::Stage* stage = spot.stage();
    // A talk may come between the button and the start.
    for (int pushes = 0; !isOnFieldMap(); ++pushes) {
        if (pushes == 6) throw Error("the party cannot set out for " + spot.name());
        walkTo(spot);
        if (stage && stage->limitMemberNum > 0) _trainer.trimPartyTo(stage->limitMemberNum);
        _hand.tap(Sight::find<SpotInfoDisplay>()->view->ButtonStartAdventure_);
        _reflexes.answerUntil([] { return isOnFieldMap() || Reflexes::isFree(); });
    }
}

void Player::walkTo(const Spot& spot) {
    constexpr int MOST_GESTURES = 20;
    _trainer.openTab(MainScene::WORLD_MAP);
    for (int gestures = 0; gestures < MOST_GESTURES; ++gestures, _reflexes.settle()) {
        if (!Sight::scene<StageSelectScene>()) _trainer.openTab(MainScene::WORLD_MAP);
        const auto* panel = Sight::find<SpotInfoDisplay>();
        if (panel && panel->spot->x == spot.x && panel->spot->y == spot.y) return;
        const int areasSouth =
            spot.y / Room::WORLD_HEIGHT - Sight::scene<StageSelectScene>()->eventController->curRoom->y;
        if (panel) {
            _hand.back();
        } else if (areasSouth == 0) {
            _hand.tapTile({spot.x, spot.y});
        } else {
            const auto controls = Sight::controls();
            const auto arrow = std::ranges::find_if(controls, [&](const Sight::Control& control) {
                const auto* button = as<MapCuror>(control.object);
                return button && button->direction == (areasSouth > 0 ? Direction::DOWN : Direction::UP);
            });
            if (arrow != controls.end()) _hand.tap(arrow->point);
        }
        _hand.wait(0.5);
    }
    throw Error("the party cannot walk to " + spot.name());
}

void Player::awaitStamina(const game::Stage& stage) {
    const UserData& record = UserData::current();
    if (record.stamina() >= stage.comsumeStamina) return;
    Runtime::current().clock().skip(record.getNeedStaminaTime(stage.comsumeStamina) / 1000.0);
    _hand.wait(2);
}

/// A visit is won when its stage has been cleared once more, or when the town has been left without a defeat that
/// ended the visit.
void Player::report(const Spot& spot, bool isCleared) {
    const std::vector<Reflexes::Defeat> lost = _reflexes.takeDefeats();
    const bool isGivenUp =
        std::ranges::any_of(lost, [](const Reflexes::Defeat& defeat) { return defeat.continuedWith.empty(); });
    const bool isWon = spot.stage() ? isCleared : !isGivenUp;
    const UserData& record = UserData::current();
    std::string party;
    for (const MemberPtr& member : record.partyMembers())
        party += fmt::format(" {} {}/{}", member->job->displayName, member->level, member->maxLevel());
    if (const auto supporters = record.supporterMembers(); !supporters.empty())
        party += fmt::format(" and {} supporters", supporters.size());
    _hand.driver().output() << fmt::format("{}{}:{}; {} G, rank {}", isWon ? "" : "LOST ", spot.name(), party,
                                           record.money(), record.rank())
                            << describe(lost) << (isWon || !lost.empty() ? "" : "; " + _reflexes.lastBattle())
                            << std::endl;
}

std::string Player::defeats() {
    return describe(_reflexes.takeDefeats());
}

}  // namespace drive
