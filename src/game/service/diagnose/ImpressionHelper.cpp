/*
 * Suggests names made of random parts from the name lists, and finds the jobs that a ball offers.
 * Parts are drawn into pools, and addName() takes them from the front, joins them and keeps a name
 * only if the given test accepts it. In getRandomNames() the calls share the pools, so an earlier
 * call decides which parts are left for a later one.
 */
#include "game/service/diagnose/ImpressionHelper.h"

#include <deque>

#include "game/model/item/CrystalBall.h"
#include "game/model/job/JobHolder.h"
#include "game/model/member/MemberUtil.h"
#include "game/model/util/Lists.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/NameImpressionHolder.h"
#include "orvel/util/RandomUtil.h"
#include "platform/core/Unicode.h"

namespace game {

namespace {

using NamePool = std::deque<std::string>;

/// In the dictionary's order; a part may come more than once.
NamePool drawNamePool(const std::vector<std::string>& dictionary, int size) {
    // An empty list must stop here, because size() - 1 would wrap round to a huge upper bound.
    if (dictionary.empty()) return {};
    std::vector<uint32_t> positions(size);
    for (uint32_t& position : positions) position = RandomUtil::generateUint(0, dictionary.size() - 1);
    std::ranges::sort(positions);

    NamePool pool;
    for (const uint32_t position : positions) pool.push_back(dictionary[position]);
    return pool;
}

bool canSuggest(const std::string& name) {
    // The length limit applies to the normalised name, while the roster is searched for both
    // spellings.
    const std::string normalised = DiagnoseService::getDiagnoseName(name);
    return utf16Length(normalised) <= DiagnoseService::MAX_NAME_LENGTH && !ImpressionHelper::isNameInUse(normalised) &&
           !MemberUtil::getMemberByName(name);
}

/// Appends up to `count` names, each joined from the front parts of those pools that have any left.
void addName(std::vector<std::string>& names, int count, std::initializer_list<NamePool*> pools,
             bool (*accepts)(const std::string&) = canSuggest) {
    // An empty pool is skipped, so a pair can shrink to one part. Each round uses up at least one
    // part, even for a refused name, so the loop ends although `count` may not be reached.
    while (count > 0 && !std::ranges::all_of(pools, [](const NamePool* pool) { return pool->empty(); })) {
        std::string name;
        for (NamePool* pool : pools) {
            if (pool->empty()) continue;
            name += pool->front();
            pool->pop_front();
        }
        if (accepts && !accepts(name)) continue;
        names.push_back(std::move(name));
        --count;
    }
}

}  // namespace

std::vector<const Job*> ImpressionHelper::getJobCandidate(int ballId) {
    // With ball 3, for example, the jobs of rank 3 are offered, and the rare ones of ranks below
    // it too.
    const bool offersLowerRareJobs = ballId != CrystalBall::POWERUP_BALL;
    return filtered(JobHolder::DATAS(), [&](const Job* job) {
        return job->ballRank == ballId || (offersLowerRareJobs && job->isRare && job->ballRank <= ballId);
    });
}

std::vector<std::string> ImpressionHelper::getRandomNames() {
    // The pairs below are 7 + 6 + 1 = 14. Each pool adds its names that stand alone: family needs
    // 14 + 3 + 25 = 42 parts.
    constexpr int PAIRS = 14;
    constexpr int SPARE = 25;  // to replace names that are turned down
    const NameImpressionHolder parts;
    NamePool family = drawNamePool(parts.familyNames, PAIRS + 3 + SPARE);
    NamePool male = drawNamePool(parts.maleLastNames, PAIRS + 5 + SPARE);
    NamePool female = drawNamePool(parts.femaleLastNames, PAIRS + 4 + SPARE);
    NamePool common = drawNamePool(parts.commonLastNames, PAIRS + 2 + SPARE);

    std::vector<std::string> names;
    addName(names, 7, {&family, &male});
    addName(names, 6, {&family, &female});
    addName(names, 1, {&family, &common});
    addName(names, 5, {&male});
    addName(names, 4, {&female});
    addName(names, 1, {&common});
    addName(names, 3, {&family});
    return names;
}

std::vector<std::string> ImpressionHelper::getRandomNames2() {
    constexpr int POOL = 20;
    const NameImpressionHolder parts;
    NamePool family = drawNamePool(parts.familyNames, POOL);
    // The counts add up to POOL, so the 20 family parts are just enough. That holds only while
    // nothing is refused, hence the null test.
    const auto givenNames = {
        std::pair{10, &parts.maleLastNames}, {9, &parts.femaleLastNames}, {1, &parts.commonLastNames}};

    std::vector<std::string> names;
    for (const auto& [count, dictionary] : givenNames) {
        NamePool given = drawNamePool(*dictionary, POOL);
        addName(names, count, {&family, &given}, nullptr);
    }
    return names;
}

bool ImpressionHelper::isNameInUse(const std::string& name) {
    return DiagnoseService::current().check(name) || MemberUtil::getMemberByName(name);
}

}  // namespace game
