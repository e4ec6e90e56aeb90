/*
 * Loads the master tables, the tile passages and the event index from installed JSON files and
 * answers lookups on them. Both forms of load fill the tables first and bring the unique names up
 * to date last; the form that takes sources gives way once in between. Most lookups search the
 * loaded tables, while skill books, skill seeds and hitogata items are built on first request and
 * kept. Lookups by the name or refName of a skill, an item or an enemy give null when nothing
 * matches.
 */
#include "game/service/MasterService.h"

#include <charconv>

#include "game/model/ability/SkillAbility.h"
#include "game/model/behavior/SkillHolder.h"
#include "game/model/enemy/EnemyInfo.h"
#include "game/model/item/ItemInfoBook.h"
#include "game/model/item/ItemInfoSeed.h"
#include "game/model/job/JobHolder.h"
#include "game/model/record/UserData.h"
#include "game/model/save/DataReader.h"
#include "game/model/stage/Stage.h"
#include "game/model/util/Lists.h"
#include "game/model/world/StageSelectMapHolder.h"
#include "orvel/async/Futures.h"
#include "platform/core/Json.h"
#include "platform/core/Runtime.h"
#include "platform/io/Base64.h"
#include "platform/io/Files.h"

namespace game {

namespace {

// The rows are pointers themselves, so findRow gives a pointer to a pointer, which is followed
// only when a row was found.
template <class Record>
const Record* findByText(const std::vector<const Record*>& records, std::string Record::* field,
                         std::string_view text) {
    const auto* found = findRow(records, text, field);
    return found ? *found : nullptr;
}

// The table is a count followed by that many pairs of a tile number and a passage byte. A count of
// zero gives an empty map, and a tile listed twice keeps its last value.
TilePassages parseTilePassages(const Bytes& table) {
    ByteReader reader(table);
    TilePassages passages;
    for (int left = reader.readShort(); left > 0; --left) {
        const int tile = reader.readShort();
        passages[tile] = reader.readByte();
    }
    return passages;
}

}  // namespace

MasterService& $master() {
    return single<MasterService>();
}

Future<> MasterService::load() {
    // The first call reads the files, and the second parses them at once. Nothing here waits, so
    // the tables are complete when the coroutine first returns.
    const Sources sources = readSources()();
    parseJson(sources.master);
    parsePassages(sources.passages);
    parseEventIndex(sources.eventIndex);
    _uniqueNames.load();
    _uniqueNames.update();
    co_return;
}

// The files are read during this call, but the JSON is parsed only when the returned function
// runs. That function holds the texts by value and does not refer to the service, so it can be run
// later and elsewhere.
std::function<MasterService::Sources()> MasterService::readSources() {
    constexpr std::string_view MASTER = "_master/master.json";
    constexpr std::string_view PASSAGES = "_tmx/passages.json";
    constexpr std::string_view EVENT_INDEX = "_master/eventIndex.json";
    const auto text = [](std::string_view name) { return Files::readText(Files::installed(name)); };
    return [master = text(MASTER), passages = text(PASSAGES), eventIndex = text(EVENT_INDEX), MASTER, PASSAGES,
            EVENT_INDEX] {
        return Sources{platform::parseJson(master, MASTER), platform::parseJson(passages, PASSAGES),
                       platform::parseJson(eventIndex, EVENT_INDEX)};
    };
}

// The shared pointer is taken by value so that the sources outlive the wait below. During that
// wait the tables are filled, but the passages, event index and unique names are not yet.
Future<> MasterService::load(std::shared_ptr<const Sources> sources) {
    parseJson(sources->master);
    co_await Futures::later();
    parsePassages(sources->passages);
    parseEventIndex(sources->eventIndex);
    _uniqueNames.load();
    _uniqueNames.update();
}

void MasterService::parseJson(const Json& master) {
    // A filled skill table stands for a finished read. A second read would replace records to
    // which callers may still hold pointers.
    if (!_tables.skills.all().empty()) throw IllegalOperationError("the master tables are read only once");
    try {
        _tables.read(master);
    } catch (...) {
        // A read that breaks off must leave no part of the tables behind, or the check above would
        // refuse another attempt. The items made from skills go with the skills.
        _tables = {};
        _skillItems = {};
        throw;
    }
}

void MasterService::parsePassages(const Json& passages) {
    // The passages are collected apart and moved in at the end, so a broken table leaves the
    // member as it was.
    decltype(_passages) parsed;
    for (const auto& [image, table] : passages.items()) {
        try {
            parsed[image] = parseTilePassages(decodeBase64(table.get<std::string>(), "its text"));
        } catch (const std::exception& error) {
            // The error is thrown anew with the image's name, since the decoder knows nothing of
            // which entry it was given.
            throw FormatError(fmt::format("_tmx/passages.json: {}: {}", image, error.what()));
        }
    }
    _passages = std::move(parsed);
}

const Skill* MasterService::getSkillById(int id) const {
    // The built-in skills are searched first, so they win over a row of the table with the same
    // id.
    const Skill* builtIns[] = {SkillHolder::ATTACK(), SkillHolder::ESCAPE(), SkillHolder::WAIT(), SkillHolder::NONE(),
                               SkillHolder::NO_POSE()};
    const auto* builtIn = findRow(builtIns, id, &Skill::id);
    return builtIn ? *builtIn : _tables.skills.find(id);
}

const Skill* MasterService::getSkillByName(std::string_view name) const {
    return findByText(_tables.skills.all(), &Skill::name, name);
}

const Skill* MasterService::getSkillByRefName(std::string_view refName) const {
    // Without the check an empty refName would match the first skill that has none.
    return refName.empty() ? nullptr : findByText(_tables.skills.all(), &Skill::refName, refName);
}

std::vector<const Skill*> MasterService::getLearnableSkills() const {
    // The built-in skills come first, then those of the table that can be used or are abilities,
    // in table order. Skills of other kinds are left out.
    std::vector<const Skill*> skills{SkillHolder::ATTACK(), SkillHolder::ESCAPE(), SkillHolder::WAIT()};
    for (const Skill* skill : _tables.skills.all()) {
        if (dynamic_cast<const SkillUse*>(skill) || dynamic_cast<const SkillAbility*>(skill)) skills.push_back(skill);
    }
    return skills;
}

const Behavior* MasterService::getBehaviorById(int id) const {
    // Of the built-in skills only the attack can be found here; any other id goes to the table of
    // behaviours.
    return id == SkillHolder::ATTACK()->id ? SkillHolder::ATTACK() : _tables.behaviors.find(id);
}

const ItemInfo* MasterService::getItemInfoById(int id) const {
    // A book is recognised by the remainder of its id, so the same book is found at each level,
    // but the full id is passed on. The order of these tests decides which kind an id belongs to,
    // and the table is asked last.
    if (ItemInfo::isSkillBookId(id % ItemInfo::LEVEL_STEP)) return getSkillBook(id);
    if (ItemInfo::isSkillSeedId(id)) return getSkillSeed(id);
    // The range is half open: END_ID itself is looked up in the table.
    if (id >= ItemInfoHitogata::JOB_ID_OFFSET && id < ItemInfoHitogata::END_ID) return getHitogata(id);
    return _tables.items.find(id);
}

const ItemInfo* MasterService::getSkillBook(int rawId) const {
    // The skill is found without the level, while the record is kept under the full id, so each
    // level has a record of its own. An id without a skill adds nothing.
    const Skill* skill = ItemInfoBook::findSkill(rawId % ItemInfo::LEVEL_STEP);
    if (skill && !_skillItems.find(rawId)) _skillItems.add(rawId, std::make_shared<ItemInfoBook>(rawId, *skill));
    return _skillItems.find(rawId);
}

const ItemInfo* MasterService::getSkillSeed(int id) const {
    // Seeds share the store of the books but are kept under an id without a level.
    const Skill* skill = ItemInfoSeed::findSkill(id);
    if (skill && !_skillItems.find(id)) _skillItems.add(id, std::make_shared<ItemInfoSeed>(*skill));
    return _skillItems.find(id);
}

// One record for each soul rank, on which the price depends.
const ItemInfo* MasterService::getHitogata(int id) const {
    const Job* job = JobHolder::get(id - ItemInfoHitogata::JOB_ID_OFFSET);
    if (!job) return nullptr;
    // try_emplace makes a record only for a new pair of id and rank. Once the player's rank
    // changes, the next call gives a different record.
    return &_hitogataByIdAndRank.try_emplace({id, UserData::current().rank()}, job).first->second;
}

const ItemInfo* MasterService::getItemInfoByRefName(std::string_view refName) const {
    constexpr std::string_view BY_ID = "ID:";
    if (refName.starts_with(BY_ID)) {
        int id = 0;
        // "ID:120" gives 120. Text without a number leaves the id at 0, which is then looked up
        // like any other.
        std::from_chars(refName.data() + BY_ID.size(), refName.data() + refName.size(), id);
        return getItemInfoById(id);
    }
    return refName.empty() ? nullptr : findByText(_tables.items.all(), &ItemInfo::refName, refName);
}

const EnemyInfo* MasterService::getEnemyByName(std::string_view name) const {
    return findByText(getAllEnemy(), &EnemyInfo::name, name);
}

const Stage* MasterService::getStageById(int id) const {
    // An unknown id yields an empty pointer and so null.
    return valueOrDefault(_tables.stages, id).get();
}

MasterService::StageList MasterService::getAllStage(std::optional<std::string_view> tag) const {
    StageList stages;
    for (const auto& [id, stage] : _tables.stages) {
        // No tag means all stages, whereas an empty tag selects only the stages whose own tag is
        // empty.
        if (!tag || stage->tag == *tag) stages.push_back(stage.get());
    }
    return stages;
}

MasterService::StageList MasterService::getStage(std::optional<std::string_view> tag) const {
    return filtered(getAllStage(tag), std::not_fn(&Stage::isLocked));
}

MasterService::StageList MasterService::getAllSubStage() const {
    // This starts from getStage, so locked sub stages are missing in spite of the method's name.
    return filtered(getStage(), &Stage::isSubStage);
}

MasterService::StageList MasterService::getStagesByEnemy(int enemyId) const {
    StageList stages;
    // The way leads from the enemy to the event files it appears in, and from each file to its
    // stages. Files can share a stage: with stages 3 and 5 for one and 5 and 7 for another, the
    // result is 3, 5, 7.
    for (const std::string& eventFile : valueOrDefault(_eventIndex.enemyIndecies, enemyId)) {
        for (const int stageId : valueOrDefault(_tables.eventStages, eventFile)) {
            const Stage* stage = getStageById(stageId);
            if (!contains(stages, stage)) stages.push_back(stage);
        }
    }
    return stages;
}

SpotPtr MasterService::getSpotByTownName(std::string_view townName) const {
    return StageSelectMapHolder::getSpotByTownName(townName);
}

SpotPtr MasterService::getSpotByStageId(int stageId) const {
    return StageSelectMapHolder::getSpotByStageId(stageId);
}

const TilePassages* MasterService::getTilePassages(std::string_view tileSetImage) const {
    const auto found = _passages.find(tileSetImage);
    return found == _passages.end() ? nullptr : &found->second;
}

const TreasureIndex& MasterService::getTreasureIndex(std::string_view eventFile) const {
    // The method returns a reference, so the empty answer must outlive the call.
    static const TreasureIndex NO_TREASURES;
    const auto found = _eventIndex.treasureBoxIndecies.find(eventFile);
    return found == _eventIndex.treasureBoxIndecies.end() ? NO_TREASURES : found->second;
}

}  // namespace game
