/*
 * Builds every hint page once, keeps the structured forms that the pages are made from, and
 * compares their claims with the game's real data. A page's title is resolved to stages and event
 * files; these then bound the levels, enemies and treasures that the page may mention. The check
 * methods work on both the lists in a form and its prose, so that a name has to be true as well as
 * present in the text. Maps are loaded on demand and shared by the checks of one test. The last
 * test reads a page's displayed text instead of a form.
 */
#include <charconv>
#include <ranges>
#include <regex>
#include <set>

#include "game/hint/HintHolder.h"
#include "game/hint/layout/HintContent.h"
#include "game/hint/pages/HintContentAreas.h"
#include "game/hint/pages/PageForms.h"
#include "game/model/ability/LearnedSkill.h"
#include "game/model/ability/SkillAbility.h"
#include "game/model/battler/StateInfo.h"
#include "game/model/battler/StateInfoHolder.h"
#include "game/model/behavior/Behavior.h"
#include "game/model/behavior/SkillUse.h"
#include "game/model/enemy/Enemy.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/event/Command.h"
#include "game/model/event/MapEvent.h"
#include "game/model/event/MapEventUtil.h"
#include "game/model/item/ItemInfo.h"
#include "game/model/job/JobHolder.h"
#include "game/model/master/EventIndex.h"
#include "game/model/stage/Stage.h"
#include "game/service/MasterService.h"
#include "platform/core/Json.h"
#include "platform/io/Files.h"
#include "support/screens/GameScreenTest.h"

// What the hint pages say about enemies, stages, skills and treasures, held against the master data and the maps, so
// that a page stays true when the numbers behind it change.
namespace game {
namespace {

using namespace PageForms;

/// The names of `names` that stand in the text, the longest at each place, each once. A whole word ends before a
/// character that is no kanji: "魔王城" is no "魔王".
std::set<std::string> namesIn(const std::string& text, const std::set<std::string>& names, bool wholeWords = false) {
    // In UTF-8 a lead byte from 0xE4 to 0xE9 covers U+4000 to U+9FFF, where the common kanji are.
    // In "魔王城" the byte after "魔王" is 0xE5, so the name does not end there. The end of the text
    // counts as 0 and ends a word.
    const auto endsWord = [&](size_t end) {
        const auto next = static_cast<unsigned char>(end < text.size() ? text[end] : 0);
        return !wholeWords || next < 0xE4 || next > 0xE9;
    };
    std::set<std::string> found;
    for (size_t at = 0; at < text.size();) {
        size_t longest = 0;
        for (const std::string& name : names) {
            if (name.size() > longest && text.compare(at, name.size(), name) == 0 && endsWord(at + name.size()))
                longest = name.size();
        }
        // Jumping over the whole match keeps shorter names inside it from being reported too.
        // Without a match the scan moves by one byte; that may land inside a character, but no
        // name can match there, as UTF-8 names begin with a lead byte.
        if (longest) found.insert(text.substr(at, longest));
        at += longest ? longest : 1;
    }
    return found;
}

std::string joined(const Paragraphs& paragraphs) {
    std::string text;
    // The line break keeps the end of one paragraph and the start of the next from forming a name
    // together.
    for (const std::string& paragraph : paragraphs) text += paragraph + "\n";
    return text;
}

// The two vectors do not run in parallel: a stage adds one event file for each floor, or only the
// one floor that the title names.
struct PageStages {
    std::vector<const Stage*> stages;
    std::vector<std::string> eventFiles;
    /// The words of the title after the stages' numbers and the floor.
    std::string name;
};

class HintClaimsTest : public GameScreenTest {
protected:
    // Runs anew for each test, as googletest makes a fresh fixture every time; no test sees the
    // maps that another has loaded.
    HintClaimsTest() : GameScreenTest({.realMaster = true}) {
        eventIndex = EventIndex::parse(
            parseJson(Files::readText(Files::installed("_master/eventIndex.json")), "eventIndex.json"));
        for (const Skill* skill : $master().getLearnableSkills()) learnable.insert(skill->name);
        for (const EnemyInfo* enemy : $master().getAllEnemy()) {
            for (const std::string& move : movesOf(*enemy)) enemyMoves.insert(move);
        }
        for (int id = StateId::BURN; id <= StateId::SILENCE; ++id)
            stateNames.insert(StateInfoHolder::getById(id)->displayText);
        for (const Job* job : JobHolder::DATAS()) jobs.emplace(job->displayName, job);

        // The forms reach the log while the content functions run, and nothing hands it to them,
        // so it has to exist before the loop. The pages themselves are thrown away at once. The
        // lists are copied because the log ends with this constructor.
        const FormLog log;
        for (const Hint& hint : HintHolder::all()) finish(hint.contentCreateFunction())->dispose();
        forms.stages = log.stages;
        forms.bosses = log.bosses;
        forms.balls = log.balls;
    }

    // from_chars leaves the value untouched if the id does not start with a number, so such an
    // enemy gets -1.
    static int idOf(const EnemyInfo& enemy) {
        int id = -1;
        std::from_chars(enemy.id.data(), enemy.id.data() + enemy.id.size(), id);
        return id;
    }

    // Abilities count as moves, next to the behaviours and the super skill, since the pages may
    // list any of them by name.
    static std::set<std::string> movesOf(const EnemyInfo& enemy) {
        std::set<std::string> moves;
        for (const BehaviorCandidate& candidate : enemy.behaviorCandidates) moves.insert(candidate.behavior->getName());
        if (enemy.superSkill) moves.insert(enemy.superSkill->name);
        for (const LearnedAbility& ability : enemy.abilities) moves.insert(ability.ability()->name);
        return moves;
    }

    /// The stages that a title names, each perhaps with the words that its name holds: "3-5、3-6 大砂漠",
    /// "5-3〜5-5 迷路の森", "4-8 毒の森、4-9 大木の森", "7-12 魔王城3F" (a floor).
    static PageStages stagesOf(const std::string& title) {
        const auto stages = $master().getAllStage("");
        // A number that no stage has is reported here and comes back as end(). The caller must
        // test for that before it forms a range.
        const auto byShortName = [&](const std::string& shortName) {
            const auto stage = std::ranges::find(stages, shortName, &Stage::shortName);
            EXPECT_NE(stage, stages.end()) << shortName;
            return stage;
        };
        PageStages found;
        std::vector<std::pair<std::vector<const Stage*>, std::string>> parts;
        // One floor applies to the whole title, whichever part names it.
        std::optional<int> floorIndex;
        for (const auto& part : std::views::split(title, std::string_view("、"))) {
            const std::string text(part.begin(), part.end());
            std::smatch match;
            // "5-3〜5-5 迷路の森" gives 5-3, 5-5 and the name. For "7-12 魔王城3F" the lazy name group
            // stops before the digit, so the name is 魔王城 and the floor is 3, kept as index 2.
            // `text` has to be a named string, as the match points into it.
            if (!std::regex_match(text, match, std::regex(R"((\d+-\d+)(?:〜(\d+-\d+))?\s*(.*?)(?:(\d)F)?)"))) {
                ADD_FAILURE() << title << ": no stages";
                return found;
            }
            const auto first = byShortName(match[1]);
            const auto last = match[2].matched ? byShortName(match[2]) : first;
            if (first == stages.end() || last == stages.end()) return found;
            // A range takes everything between its two ends in the order of the stage list; a
            // single stage is a range of one.
            parts.emplace_back(std::vector<const Stage*>(first, last + 1), match[3]);
            if (match[4].matched) floorIndex = std::stoi(match[4]) - 1;
        }
        // Goes from the back, so that a part without words takes those of the part after it: in
        // "3-5、3-6 大砂漠" both stages must be called 大砂漠. std::prev on a reverse iterator is that
        // later part. Inserting at the front restores the order of the title.
        for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
            if (part->second.empty() && part != parts.rbegin()) part->second = std::prev(part)->second;
            for (const Stage* stage : part->first) {
                if (!part->second.empty()) EXPECT_THAT(stage->name, testing::HasSubstr(part->second)) << title;
            }
            found.stages.insert(found.stages.begin(), part->first.begin(), part->first.end());
        }
        found.name = parts.back().second;

        for (const Stage* stage : found.stages) {
            for (int floor = 0; floor < stage->totalFloor(); ++floor) {
                if (!floorIndex || floor == *floorIndex)
                    found.eventFiles.push_back(stage->getMapInitialData(floor)->event);
            }
        }
        EXPECT_FALSE(found.eventFiles.empty()) << title;
        return found;
    }

    // The first request for a file loads it and waits; later ones get the same map. The cache owns
    // the maps, so the references stay valid for the whole test.
    const MapEvent& mapOf(const std::string& file) {
        MapEventPtr& map = maps[file];
        if (!map) map = finish(MapEventUtil::loadEvent(file));
        return *map;
    }

    /// Fought on the map, or in a script that the index knows of.
    bool isMetIn(const EnemyInfo& enemy, const std::vector<std::string>& eventFiles) {
        const int id = idOf(enemy);
        for (const std::string& file : eventFiles) {
            for (const EnemyBattle& battle : mapOf(file).battles) {
                if (std::ranges::count(battle.enemies, id) + std::ranges::count(battle.enemies2, id)) return true;
            }
        }
        // An enemy that appears in no script has no entry, which here means that it is not met.
        const auto found = eventIndex.enemyIndecies.find(id);
        if (found == eventIndex.enemyIndecies.end()) return false;
        return std::ranges::any_of(found->second, [&](const std::string& file) {
            return std::ranges::find(eventFiles, file) != eventFiles.end();
        });
    }

    /// The level and the rhythms of the words agree with the stages and the enemy.
    static void checkNumbers(const std::string& words, const PageStages& stages, const EnemyInfo* enemy) {
        // Goes through every level in the words, not just the first. With stages that aim at 20
        // and 24, any level from 20 to 24 passes. This needs at least one stage.
        std::smatch match;
        for (auto at = words.cbegin(); std::regex_search(at, words.cend(), match, std::regex(R"(レベル(\d+))"));
             at = match.suffix().first) {
            const int level = std::stoi(match[1]);
            const auto [low, high] = std::ranges::minmax(stages.stages, {}, &Stage::aimLevel);
            EXPECT_TRUE(level >= low->aimLevel && level <= high->aimLevel)
                << words << ": the stages aim at levels " << low->aimLevel << " to " << high->aimLevel;
        }
        // An intro speaks of no single enemy, so only its levels can be checked.
        if (!enemy) return;
        // "3ターン目と、そこから5ターンごと" demands a first use on turn 3 and an interval of 5. The ASSERT
        // leaves only this method; the caller's test goes on.
        if (std::regex_search(words, match, std::regex(R"((\d+)ターン目と、そこから(\d+)ターンごと)"))) {
            ASSERT_NE(enemy->superSkill, nullptr) << enemy->name;
            EXPECT_EQ(std::stoi(match[1]), enemy->superSkillUseTurn) << enemy->name;
            EXPECT_EQ(std::stoi(match[2]), enemy->superSkillInterval) << enemy->name;
            EXPECT_THAT(words, testing::HasSubstr(enemy->superSkill->name));
        }
        // The count comes from an enemy made as for a battle. An exact number in the words must
        // equal it, while "何度も" only asks for more than one.
        const int actions = Enemy::createFromEnemyInfo(enemy, 1)->getActionTime();
        if (std::regex_search(words, match, std::regex(R"(1ターンに(\d+)回)")))
            EXPECT_EQ(std::stoi(match[1]), actions) << enemy->name;
        if (words.find("1ターンに何度も") != words.npos) EXPECT_GT(actions, 1) << enemy->name;
    }

    /// Names the words give as the enemy's own are its own; those it is weak to or resists are so.
    void checkEnemy(const EnemyInfo& enemy, const std::string& words, const std::vector<std::string>& moves,
                    const std::vector<std::string>& weakTo, const std::vector<std::string>& resists) const {
        // Works in both directions: each listed move must belong to the enemy and stand in the
        // words, and each skill name found in the words must be explained.
        const std::set<std::string> own = movesOf(enemy);
        for (const std::string& move : moves) {
            EXPECT_TRUE(own.contains(move)) << enemy.name << " does not use " << move;
            EXPECT_THAT(words, testing::HasSubstr(move));
        }
        // Both sets are searched together so that the longest name wins across them. A learnable
        // name is let through, as the words may advise the player to use it; a name that only
        // other enemies have is an error.
        std::set<std::string> skills = learnable;
        skills.insert(enemyMoves.begin(), enemyMoves.end());
        for (const std::string& named : namesIn(words, skills)) {
            const bool claimed = std::ranges::find(moves, named) != moves.end();
            EXPECT_TRUE(claimed || own.contains(named) || learnable.contains(named))
                << enemy.name << ": the words name " << named << ", which it does not use";
        }

        // As a battle reckons it, with its abilities (a boss's air makes it hard to put to sleep).
        Tolerance tolerance = enemy.tolerance;
        // Both tolerances are copies, so the master data keeps its values while the abilities are
        // multiplied in. In the result 100 is neutral: more means weak, less means resistant.
        for (const LearnedAbility& ability : enemy.abilities) {
            if (!ability.tolerance()) continue;
            Tolerance rates = *ability.tolerance();
            rates.addByDigit(100);
            tolerance.multiply(rates);
        }
        // Turns a word into all the rates that it stands for: an element, one state, every state
        // for "状態異常", or a skill's element and state together. Each rate has to pass, so a skill
        // with both must do well in both.
        const auto percents = [&](const std::string& word) {
            std::vector<int> found;
            for (int element = 0; element < AttributeId::COUNT; ++element) {
                if (displayText(Attribute(element)) == word) found.push_back(tolerance.attribute[element]);
            }
            for (int state = StateId::BURN; state <= StateId::SILENCE; ++state) {
                if (word == "状態異常" || StateInfoHolder::getById(state)->displayText == word)
                    found.push_back(tolerance.state[state]);
            }
            // An unknown name gives null, and dynamic_cast passes null on, so such a word simply
            // adds nothing.
            if (const auto* skill = dynamic_cast<const SkillUse*>($master().getSkillByName(word))) {
                if (skill->attribute) found.push_back(tolerance.attribute[attributeId(*skill->attribute)]);
                if (skill->state && skill->state->id <= StateId::SILENCE)
                    found.push_back(tolerance.state[skill->state->id]);
            }
            // Without this an unknown word would leave the callers' loops nothing to check, and
            // they would pass.
            EXPECT_FALSE(found.empty()) << word << " is no element, state or skill that brings one";
            return found;
        };
        for (const std::string& word : weakTo) {
            EXPECT_THAT(words, testing::HasSubstr(word));
            // The comparison is strict: a neutral 100 is neither a weakness nor a resistance.
            for (const int percent : percents(word)) EXPECT_GT(percent, 100) << enemy.name << " and " << word;
        }
        for (const std::string& word : resists) {
            EXPECT_THAT(words, testing::HasSubstr(word));
            // Physical attacks are judged by an ability instead of a rate, so the word must not
            // reach percents().
            if (word == "物理攻撃") {
                EXPECT_TRUE(std::ranges::any_of(enemy.abilities, [](const LearnedAbility& ability) {
                    return ability.isOther(AbilityOtherType::BUTURI_KEIGEN);
                })) << enemy.name;
                continue;
            }
            for (const int percent : percents(word)) EXPECT_LT(percent, 100) << enemy.name << " and " << word;
        }
    }

    /// Every job that the words of a skill name learns it.
    void checkSkill(const Entry& skill) const {
        const Skill* found = $master().getSkillByName(skill.name);
        ASSERT_NE(found, nullptr) << skill.name;
        std::set<std::string> jobNames;
        for (const auto& [name, job] : jobs) jobNames.insert(name);
        // Whole words only, so that a job's name at the start of a longer kanji word is not taken
        // for the job.
        for (const std::string& named : namesIn(skill.about, jobNames, true)) {
            const Job* job = jobs.at(named);
            const auto learns = [&](const std::vector<Candidate>& candidates) {
                return std::ranges::find(candidates, found->id, &Candidate::data) != candidates.end();
            };
            // A job may learn the named skill either as a usable skill or as an ability; one of
            // the two lists is enough.
            EXPECT_TRUE(learns(job->useSkillCandidates) || learns(job->abilityCandidates))
                << named << " does not learn " << skill.name;
        }
    }

    void checkHidden(const HiddenTreasure& hidden, const PageStages& stages, const std::string& words) {
        const std::string file = hidden.map + ".event";
        EXPECT_NE(std::ranges::find(stages.eventFiles, file), stages.eventFiles.end()) << file;
        const MapEvent* map = &mapOf(file);
        // The letter is the column and the rest the row, counted from 1: "B3" becomes column 1,
        // row 2.
        const int column = hidden.room.at(0) - 'A', row = std::stoi(hidden.room.substr(1)) - 1;
        const auto room =
            std::ranges::find_if(map->rooms, [&](const RoomPtr& r) { return r->x == column && r->y == row; });
        ASSERT_NE(room, map->rooms.end()) << file << " has no room " << hidden.room;
        EXPECT_TRUE((*room)->mmInvisible) << file << ": the mini map shows " << hidden.room;

        // Everything in the room is written the way the pages write it, so that plain strings can
        // be compared: 500 of money is "500G", 3 crystals are "3C", an item is its name.
        std::set<std::string> inRoom;
        for (const Treasure& treasure : map->treasures) {
            if (!(*room)->tiles().contains({treasure.x, treasure.y})) continue;
            if (treasure.isMoney())
                inRoom.insert(std::to_string(treasure.money) + "G");
            else if (treasure.isCrystal())
                inRoom.insert(std::to_string(treasure.crystal) + "C");
            else if (const ItemInfo* item = treasure.getItem())
                inRoom.insert(item->name);
        }
        EXPECT_FALSE(inRoom.empty()) << file << ": nothing lies in " << hidden.room;
        for (const std::string& what : hidden.what) {
            EXPECT_TRUE(inRoom.contains(what)) << file << ": " << what << " is not in " << hidden.room;
            // The exact sum is checked against the map, but the text only has to speak of お金.
            EXPECT_THAT(words, testing::HasSubstr(what.ends_with("G") ? "お金" : what));
        }
    }

    EventIndex eventIndex;
    std::map<std::string, MapEventPtr> maps;
    std::set<std::string> learnable, enemyMoves, stateNames;
    std::map<std::string, const Job*> jobs;
    struct {
        std::vector<StagePage> stages;
        std::vector<BossPage> bosses;
        std::vector<BallPage> balls;
    } forms;
};

TEST_F(HintClaimsTest, AStagePageTellsTheTruthAboutItsStagesEnemiesAndTreasures) {
    // A lower bound, so that the loop below cannot pass merely because no pages were logged.
    EXPECT_GE(forms.stages.size(), 26);
    for (const StagePage& page : forms.stages) {
        SCOPED_TRACE(page.title);
        const PageStages stages = stagesOf(page.title);
        // stagesOf has already reported the failure, and without stages there is no range of
        // levels to compare with.
        if (stages.stages.empty()) continue;
        checkNumbers(joined(page.intro), stages, nullptr);

        std::vector<const EnemyInfo*> enemies;
        for (const Entry& entry : page.enemies) {
            const EnemyInfo* enemy = $master().getEnemyByName(entry.name);
            // An ASSERT in the test body ends the whole test, so the pages after a misspelt enemy
            // go unchecked until it is corrected.
            ASSERT_NE(enemy, nullptr) << entry.name;
            enemies.push_back(enemy);
            EXPECT_TRUE(isMetIn(*enemy, stages.eventFiles)) << entry.name << " is not met there";
            checkNumbers(entry.about, stages, enemy);
            checkEnemy(*enemy, entry.about, entry.moves, entry.weakTo, entry.resists);
        }
        for (const Section& section : page.sections) {
            const std::string words = section.caption + "\n" + joined(section.paragraphs);
            if (section.hidden) checkHidden(*section.hidden, stages, words);
            if (section.droppedByAll.empty()) continue;
            EXPECT_THAT(words, testing::HasSubstr(section.droppedByAll));
            // Every enemy listed on the page has to drop the item, and a drop with a rate of 0
            // does not count.
            for (const EnemyInfo* enemy : enemies) {
                EXPECT_TRUE(std::ranges::any_of(enemy->dropItems,
                                                [&](const DropItem& drop) {
                                                    return drop.rate > 0 && drop.itemInfo() &&
                                                           drop.itemInfo()->name == section.droppedByAll;
                                                }))
                    << enemy->name << " does not drop " << section.droppedByAll;
            }
        }
    }
}

TEST_F(HintClaimsTest, ABossPageTellsTheTruthAboutTheBossAndTheSkillsAgainstIt) {
    EXPECT_EQ(forms.bosses.size(), 5);
    for (const BossPage& page : forms.bosses) {
        SCOPED_TRACE(page.title);
        const PageStages stages = stagesOf(page.title);
        // A page gives its boss by id or by name; get_if is null in the second case.
        const int* id = std::get_if<int>(&page.boss);
        const EnemyInfo* boss =
            id ? $master().getEnemyById(*id) : $master().getEnemyByName(std::get<std::string>(page.boss));
        ASSERT_NE(boss, nullptr);
        // On a boss page the words after the numbers must be the boss's exact name. stagesOf has
        // also required that the names of the stages contain them.
        EXPECT_EQ(stages.name, boss->name);
        EXPECT_TRUE(isMetIn(*boss, stages.eventFiles)) << boss->name << " is not met there";
        const std::string words = joined(page.intro) + joined(page.about);
        checkNumbers(words, stages, boss);
        checkEnemy(*boss, words, page.moves, page.weakTo, page.resists);
        for (const Entry& skill : page.skills) checkSkill(skill);
    }
    for (const BallPage& page : forms.balls) {
        for (const Section& section : page.sections) {
            for (const Entry& skill : section.skills) checkSkill(skill);
        }
    }
}

// Ball pages tell from where on the enemies drop their ball.
TEST_F(HintClaimsTest, TheBallsAreDroppedFromWhereTheirPagesSay) {
    // Splits the stages where the ball's droppers are met into those before `fromStage` and those
    // from it on, by stage id. Only stages without a tag count, and a stage with several droppers
    // appears once.
    const auto droppers = [&](int ball, int fromStage) {
        std::set<int> before, after;
        for (const EnemyInfo* enemy : $master().getAllEnemy()) {
            const bool drops = std::ranges::any_of(
                enemy->dropItems, [&](const DropItem& drop) { return drop.itemInfoId == ball && drop.rate > 0; });
            if (!drops) continue;
            for (const Stage* stage : $master().getStagesByEnemy(idOf(*enemy))) {
                if (stage->tag.empty()) (stage->id >= fromStage ? after : before).insert(stage->id);
            }
        }
        return std::pair{before, after};
    };
    // "はじめの1つはスザクが落とします。ラガダーン地方から先では、ふつうの敵も落とします。"
    auto [before, after] = droppers(9, 106);
    // The early side must match exactly, here stage 51 alone. The later side only has to include
    // the first stage that the page speaks of.
    EXPECT_THAT(before, testing::ElementsAre(51));
    EXPECT_THAT(after, testing::Contains(106));
    // "悪魔の道から先の敵が落とします"
    std::tie(before, after) = droppers(10, 129);
    EXPECT_THAT(before, testing::IsEmpty());
    EXPECT_THAT(after, testing::Contains(129));
}

// The village's medicine: the page names what the doctor asks for, and where the monsters that drop it are met.
TEST_F(HintClaimsTest, TheRagadanPageNamesTheMedicinesMaterialsAndWhereTheyDrop) {
    std::vector<const ItemInfo*> materials;
    // The materials come from the command that makes the medicine, so a changed recipe is held
    // against the page without touching this test.
    for (const EventPtr& event : mapOf("town6_ragadan.event").events) {
        for (const CommandPtr& command : event->script) {
            if (const auto* make = command->as<cmd::MakeItem>()) {
                for (const MaterialAmount& material : make->needMaterials)
                    materials.push_back($master().getItemInfoById(material.itemInfoId));
            }
        }
    }
    // Fixes the number, since an empty list would let the loop at the end pass unchecked.
    ASSERT_EQ(materials.size(), 3);

    // findAll takes no page to search in, so the page has to be on the stage while its text is
    // gathered.
    const Ref<HintContent> page = $o()->topLayer()->addChild(finish(HintContentArea6::ragadan()));
    std::string words;
    for (const TextField* field : findAll<TextField>()) words += field->text();
    page->removeFromParent(true);

    // "村の手前の荒野で魔物が落とします"
    const PageStages wilds = stagesOf("6-1〜6-2");
    // That title has no words, so only the numbers are resolved, and all floors of both stages
    // count.
    for (const ItemInfo* material : materials) {
        ASSERT_NE(material, nullptr);
        EXPECT_THAT(words, testing::HasSubstr(material->name));
        // One and the same enemy has to be met there and drop the material; two enemies that each
        // do half do not satisfy it.
        EXPECT_TRUE(std::ranges::any_of($master().getAllEnemy(),
                                        [&](const EnemyInfo* enemy) {
                                            return isMetIn(*enemy, wilds.eventFiles) &&
                                                   std::ranges::any_of(enemy->dropItems, [&](const DropItem& drop) {
                                                       return drop.rate > 0 && drop.itemInfoId == material->id;
                                                   });
                                        }))
            << "nobody met in 6-1 or 6-2 drops " << material->name;
    }
}

}  // namespace
}  // namespace game
