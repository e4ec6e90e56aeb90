/*
 * Builds the list of stages to simulate from two sources, the tables of the plan and the game's
 * own maps. Table rows become courses first; then a mapped course with fights replaces the planned
 * one of the same stage id, or joins the list. Both ways pass their battles through addFight,
 * which drops or adapts some. A stage whose maps fail to load keeps its planned course, if it has
 * one.
 */
#include "balance/Course.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "game/model/enemy/Enemy.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/event/Command.h"
#include "game/model/event/MapEvent.h"
#include "game/model/event/MapEventUtil.h"
#include "game/service/MasterService.h"
#include "platform/core/Runtime.h"

namespace balance {

using namespace game;

namespace {

constexpr int BOSS_ABILITY_ID = 14024;
constexpr int UNBEATABLE_ENEMY_ID = 17;
constexpr int PLANNED_CHESTS = 2;
/// A planned stage with more battles than this has several floors, and heals between them.
constexpr int LONGEST_PLANNED_FLOOR = 5;
constexpr int BATTLES_PER_PLANNED_FLOOR = 4;

namespace MainColumn {
// Rows start with a separator, so cell 0 is empty and the columns count from 1.
enum { ID = 1, AIM_LEVEL, PARTY, STAMINA, BATTLES, BOSS, GOLD, BALLS };
}
namespace SubColumn {
enum { TAG = 3, BATTLES = 6 };
}

std::vector<std::string> splitCells(const std::string& text, char separator) {
    // Whitespace is skipped before a cell but kept behind it: "| 12 | 5 |" gives "", "12 " and "5
    // ". Split at a space or a line break, a run of them therefore yields no empty cells.
    std::vector<std::string> cells;
    std::istringstream stream(text);
    for (std::string cell; std::getline(stream >> std::ws, cell, separator);) cells.push_back(cell);
    return cells;
}

bool startsWithDigit(const std::string& cell) {
    return !cell.empty() && std::isdigit(static_cast<unsigned char>(cell.front()));
}

/// The scripted half of the last battle cannot be won, so only the real one is fought.
void addFight(std::vector<Fight>& fights, Fight fight) {
    std::vector<int>& ids = fight.enemies.enemyInfoIds;
    if (ids.empty() || ids.front() == UNBEATABLE_ENEMY_ID) return;
    // This has to look for the event id before the next line replaces it.
    fight.healsFirst = std::ranges::count(ids, Enemy::ID_EVENT_MAOU) > 0;
    std::ranges::replace(ids, Enemy::ID_EVENT_MAOU, Enemy::ID_REAL_MAOU);
    fights.push_back(std::move(fight));
}

Course plannedCourse(const std::vector<std::string>& cells) {
    using namespace MainColumn;
    Course course;
    course.stage.id = std::stoi(cells.at(ID));
    course.stage.aimLevel = std::stoi(cells.at(AIM_LEVEL));
    // A digit in this column is a party size and marks a main stage; the other table has its tag
    // there, and its courses keep the default size.
    const bool isMain = startsWithDigit(cells.at(PARTY));
    if (isMain) {
        const auto balls = splitCells(cells.at(BALLS), '@');
        course.partySize = std::stoi(cells.at(PARTY));
        course.gold = PLANNED_CHESTS * std::stoi(cells.at(GOLD));
        course.loot = {{std::stoi(balls.at(0)), std::stoi(balls.at(1))}};
    } else {
        course.stage.tag = cells.at(SubColumn::TAG);
    }

    // The boss goes last: battles "1 2, 3" and boss "9" become three fights.
    const std::string battles = isMain ? cells.at(BATTLES) + "," + cells.at(BOSS) : cells.at(SubColumn::BATTLES);
    for (const std::string& group : splitCells(battles, ',')) {
        Fight fight;
        for (const std::string& id : splitCells(group, ' ')) fight.enemies.enemyInfoIds.push_back(std::stoi(id));
        addFight(course.fights, fight);
    }
    const bool hasFloors = std::ssize(course.fights) > LONGEST_PLANNED_FLOOR;
    // Nine battles heal before the first, the fifth and the ninth. Five or fewer have no such
    // stops and heal before bosses only.
    for (int index = 0; Fight & fight : course.fights)
        fight.healsFirst = (index++ % BATTLES_PER_PLANNED_FLOOR == 0 && hasFloors) || fight.hasBoss();
    return course;
}

/// A floor with a healing script is taken to heal before its boss, or else on arrival.
void addFloor(Course& course, const MapEvent& map) {
    std::vector<Fight> fights;
    for (const EnemyBattle& battle : map.battles) {
        if (!battle.stageCleared) addFight(fights, {{battle.enemies, battle.enemies2}, battle.hpCorrection});
    }
    bool heals = false;
    for (const EventPtr& event : map.events) {
        for (const CommandPtr& command : event->script) {
            heals = heals || command->is<cmd::AllHeal>();
            if (const auto* battle = command->as<cmd::Battle>())
                addFight(fights, {{battle->enemyInfoIds, battle->enemyInfoIds2}, battle->hpCorrection});
        }
    }
    // Bosses move behind the other fights, and each group keeps its order. The healing mark goes
    // on the first boss, which unique keeps, so it survives the removal of repeats.
    const auto bosses = std::ranges::stable_partition(fights, std::not_fn(&Fight::hasBoss));
    if (heals && !fights.empty()) (bosses.empty() ? fights.front() : bosses.front()).healsFirst = true;
    // Several scripts may start the same boss battle.
    const auto repeats = std::ranges::unique(bosses, {}, [](const Fight& fight) { return fight.enemies.enemyInfoIds; });
    course.fights.insert(course.fights.end(), fights.begin(), repeats.begin());

    for (const Treasure& treasure : map.treasures) {
        if (treasure.isMoney()) course.gold += treasure.money;
        if (const ItemInfo* item = treasure.getItem()) course.loot.push_back({item->id});
    }
}

/// Without any fights when a map cannot be loaded.
Course mappedCourse(const Stage& stage) {
    Course course{.stage = stage, .isMapped = true};
    for (int floor = 0; floor < stage.totalFloor(); ++floor) {
        const Future<MapEventPtr> map = MapEventUtil::loadEvent(stage.getMapInitialData(floor)->event);
        Runtime::current().advance(0.1);
        try {
            addFloor(course, *map.value());
        } catch (const std::exception& error) {
            fmt::print(stderr, "stage {}: {}\n", stage.id, error.what());
            // Giving up the whole course, floors already read included, lets loadCourses keep the
            // planned one.
            return {};
        }
    }
    return course;
}

}  // namespace

bool Fight::hasBoss() const {
    return std::ranges::any_of(enemies.getFrontEnemyInfos(), [](const EnemyInfo* enemy) {
        return std::ranges::count(enemy->abilities, BOSS_ABILITY_ID, &LearnedSkill::skillId) > 0;
    });
}

bool Course::hasBoss() const {
    return std::ranges::any_of(fights, &Fight::hasBoss);
}

std::vector<Course> loadCourses(const std::string& plan) {
    std::vector<Course> courses;
    bool isStageTable = false;
    for (const std::string& line : splitCells(plan, '\n')) {
        // splitCells loses blank lines, so a table lasts until a line that does not start with a
        // bar. Its heading has no digit in the id cell and is passed over below, as is a rule of
        // dashes.
        isStageTable = line.starts_with("| Stage |") || (isStageTable && line.starts_with('|'));
        const auto cells = splitCells(line, '|');
        if (isStageTable && startsWithDigit(cells.at(MainColumn::ID))) courses.push_back(plannedCourse(cells));
    }

    for (const Stage* stage : $master().getAllStage()) {
        Course mapped = mappedCourse(*stage);
        if (mapped.fights.empty()) continue;
        const auto planned = std::ranges::find(courses, stage->id, [](const Course& each) { return each.stage.id; });
        if (planned == courses.end()) {
            courses.push_back(std::move(mapped));
        } else {
            // The maps do not tell the party size, so it is carried over before the planned course
            // is overwritten. A stage without a row keeps the default of 3.
            mapped.partySize = planned->partySize;
            *planned = std::move(mapped);
        }
    }
    // Stages of equal level stay in the order in which they were added.
    std::ranges::stable_sort(courses, {}, [](const Course& course) { return course.stage.aimLevel; });
    return courses;
}

}  // namespace balance
