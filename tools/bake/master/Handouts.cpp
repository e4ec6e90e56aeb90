#include "bake/master/Handouts.h"

#include <algorithm>
#include <regex>
#include <set>

#include "bake/master/LoadedMaster.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/job/JobTable.h"
#include "game/model/master/TsvFile.h"
#include "game/service/MasterService.h"
#include "game/service/diagnose/AbilityChoicers.h"

namespace bake {
namespace {

using Row = SourceTable::Row;

constexpr const char* SKILL_TABLES[] = {"SkillMagic",
                                        "SkillWaza",
                                        "SkillPose",
                                        "SkillAbilityParameterChange",
                                        "SkillAbilityTolerance",
                                        "SkillAbilityOther",
                                        "SkillAbilityTriggered"};

/// Rows that the game hands out by its own code, not by any content.
constexpr int GIVEN_BY_THE_GAME[] = {
    10043,  // the natural thunder that the battle itself casts
    13025,  // taught to the creatures of the past who help in the last battle
    15016,  // lets the hero hold on in the scripted battle against the 魔王
    16011,  // the escorted child of Ragadan
};

/// A stance is refused as an action by the battle rules, so no creature or enemy could use one: the stances stay in
/// the data for the rules to refuse, and nothing hands them out.
bool isExempt(const Row& row, const std::string& table) {
    const int id = row.integer("id");
    return table == "SkillPose" || std::ranges::count(GIVEN_BY_THE_GAME, id) > 0;
}

class Handouts {
public:
    void addSkill(int id) { _skills.insert(id); }

    /// A book or a seed hands out its skill; other items nothing.
    void addItem(int itemId) {
        if (game::ItemInfo::isSkillBookId(itemId)) addSkill(itemId - game::ItemInfoBook::getBookItemId(0));
        if (game::ItemInfo::isSkillSeedId(itemId)) addSkill(itemId - game::ItemInfoSeed::getSeedItemId(0));
    }

    /// What a handed-out skill sets off is handed out with it: the action of a triggered ability, and the skill
    /// that a pronouncing one queues.
    void addWhatSkillsSetOff() {
        for (std::size_t before = 0; before != _skills.size();) {
            before = _skills.size();
            for (const int id : std::set(_skills)) {
                const game::Skill* skill = game::$master().getSkillById(id);
                if (const auto* triggered = dynamic_cast<const game::SkillAbilityTriggered*>(skill)) {
                    if (const game::Behavior* action = triggered->behavior()) addSkill(action->getId());
                }
                if (const auto* use = dynamic_cast<const game::SkillUse*>(skill);
                    use && !use->pronounceRefName.empty()) {
                    if (const game::Skill* queued = game::$master().getSkillByRefName(use->pronounceRefName))
                        addSkill(queued->id);
                }
            }
        }
    }

    bool contains(int id) const { return _skills.contains(id); }

private:
    std::set<int> _skills;
};

void addJobs(Handouts& handouts) {
    for (const game::Job* job : platform::single<game::JobTable>().jobs) {
        for (const auto* candidates : {&job->useSkillCandidates, &job->abilityCandidates}) {
            for (const game::Candidate& candidate : *candidates) handouts.addSkill(candidate.data);
        }
    }
}

void addEnemies(Handouts& handouts, const LoadedMaster& master) {
    for (const Row& row : master.rowsOf("EnemyInfo")) {
        const game::EnemyInfo& enemy = *game::$master().getEnemyById(row.integer("id"));
        for (const game::BehaviorCandidate& candidate : enemy.behaviorCandidates) {
            if (candidate.behavior && candidate.weight > 0) handouts.addSkill(candidate.behavior->getId());
        }
        if (enemy.superSkill) handouts.addSkill(enemy.superSkill->id);
        for (const game::LearnedAbility& ability : enemy.abilities) handouts.addSkill(ability.ability()->id);
        for (const game::DropItem& drop : enemy.dropItems) {
            if (drop.rate > 0) handouts.addItem(drop.itemInfoId);
        }
    }
}

/// Shops and boxes by their item column; stages by their rewards, written as "item@count".
void addItemTables(Handouts& handouts, const LoadedMaster& master) {
    for (const char* table : {"DailySaleInfo", "TreasureBoxWeight"}) {
        for (const Row& row : master.rowsOf(table)) {
            if (row.integer("weight") > 0) handouts.addItem(row.integer("itemInfoId"));
        }
    }
    static const std::regex itemCount("([0-9]+)@[0-9]+");
    for (const Row& row : master.rowsOf("Stage")) {
        for (const auto& [column, cell] : row.cells) {
            if (!column.ends_with("reward")) continue;
            for (auto match = std::sregex_iterator(cell.begin(), cell.end(), itemCount);
                 match != std::sregex_iterator(); ++match)
                handouts.addItem(std::stoi((*match)[1]));
        }
    }
}

/// Chests, finds and scripts name books and seeds by number, perhaps with a count: "chest B2:7,4 20017*2".
void addMaps(Handouts& handouts, Sources& sources) {
    static const std::regex number("[0-9]+");
    for (const std::string& path : sources.list("maps/")) {
        for (const SourceLine& line : sources.lines(path)) {
            const std::vector<std::string> words = line.words();
            if (words.empty() || (words[0] != "chest" && words[0] != "find" && words[0] != "give")) continue;
            for (const std::string& word : words) {
                const std::string item = word.substr(0, word.find('*'));
                if (std::regex_match(item, number)) handouts.addItem(std::stoi(item));
            }
        }
    }
}

void addNames(Handouts& handouts, Sources& sources) {
    constexpr const char* SPECIAL_NAMES = "names/special.tsv";
    const game::TsvFile names(SPECIAL_NAMES, sources.read(SPECIAL_NAMES), [](std::string_view) { return true; });
    for (const game::TsvFile::Row& row : names.rows) {
        for (const char* column : {"skills", "individuality"}) {
            std::istringstream ids(row.text(column));
            for (int id = 0; ids >> id;) handouts.addSkill(id);
        }
    }
    constexpr int BALLS = 6;
    for (int ball = 0; ball < BALLS; ++ball) {
        // The choicers are kept by name: a loop over elements() of a temporary would outlive it.
        const game::IndividualChoicer individualities(ball);
        for (const auto& element : individualities.elements()) handouts.addSkill(element.data.data);
        const game::RareSkillChoicer rareSkills(ball);
        for (const auto& element : rareSkills.elements()) handouts.addSkill(element.data.data);
    }
}

}  // namespace

void checkEverySkillIsHandedOut(const LoadedMaster& master, Sources& sources) {
    Handouts handouts;
    addJobs(handouts);
    addEnemies(handouts, master);
    addItemTables(handouts, master);
    addMaps(handouts, sources);
    addNames(handouts, sources);
    handouts.addWhatSkillsSetOff();

    std::string missing;
    for (const char* table : SKILL_TABLES) {
        for (const Row& row : master.rowsOf(table)) {
            if (handouts.contains(row.integer("id")) || isExempt(row, table)) continue;
            missing += fmt::format("{}{} {}", missing.empty() ? "" : ", ", row.integer("id"), row.text("name"));
        }
    }
    if (missing.empty()) return;
    throw platform::FormatError(fmt::format(
        "content/master: nothing hands out {}; give each to a job, an enemy or a special name, or its book or seed "
        "to a drop, a shop, a box, a reward or a chest",
        missing));
}

}  // namespace bake
