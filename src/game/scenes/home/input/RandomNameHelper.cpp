/*
 * Deals out suggested names so that balloons differ while the supply lasts. The pool keeps the
 * shuffled names and the indices still free; creating a balloon takes an index out and giveBack()
 * returns it. The names must match the pictures in NameImageHolder, which other code fills as
 * well, so the two are compared before use, and the prepare functions draw afresh when they
 * differ.
 */
#include "game/scenes/home/input/RandomNameHelper.h"

#include <numeric>

#include "game/service/diagnose/DiagnoseService.h"
#include "game/ui/NameImageHolder.h"
#include "orvel/util/RandomUtil.h"

namespace game {
namespace {

struct SuggestionPool {
    std::vector<std::string> names;
    /// Of the names that are not on a balloon.
    std::vector<int> candidateIndex;

    /// A conversation may have put the party's names in their place.
    bool isDrawn() const { return NameImageHolder::isReady() && NameImageHolder::texts() == names; }
};

// The list must not be empty: size() - 1 is unsigned and would wrap round to a huge number. Both
// callers test for that first.
std::size_t anyPositionIn(const auto& list) {
    return RandomUtil::generateUint(0, list.size() - 1);
}

std::vector<std::string> shuffledNames() {
    constexpr int SWAPS = 200;
    std::vector<std::string> names = DiagnoseService::current().getRandomNames();
    for (int swap = 0; swap < SWAPS && !names.empty(); ++swap) {
        const std::size_t first = anyPositionIn(names);
        std::swap(names[first], names[anyPositionIn(names)]);
    }
    return names;
}

void takeDrawnNames() {
    auto& pool = single<SuggestionPool>();
    // Read back from the holder instead of being kept from shuffledNames(), so that the comparison
    // in isDrawn() is made with the holder's own list.
    pool.names = NameImageHolder::texts();
    pool.candidateIndex.resize(pool.names.size());
    // Marks each name as free: three names give 0, 1 and 2.
    std::iota(pool.candidateIndex.begin(), pool.candidateIndex.end(), 0);
}

}  // namespace

void RandomNameHelper::prepare() {
    if (single<SuggestionPool>().isDrawn()) return;
    NameImageHolder::createByName(shuffledNames());
    takeDrawnNames();
}

Future<> RandomNameHelper::prepareOverFrames() {
    if (single<SuggestionPool>().isDrawn()) co_return;
    co_await NameImageHolder::createByNameOverFrames(shuffledNames());
    // Waits for the pictures, so the pool does not claim the new names while they are still being
    // drawn.
    takeDrawnNames();
}

Ref<NameBalloonActorSprite> RandomNameHelper::createNameBalloon(double speed) {
    auto& pool = single<SuggestionPool>();
    if (pool.names.empty() || !pool.isDrawn()) return nullptr;
    // With more balloons than names, a name is repeated. NO_INDEX makes giveBack() pass it over;
    // otherwise an index that was not taken out would be added a second time.
    if (pool.candidateIndex.empty())
        return make<NameBalloonActorSprite>(RandomUtil::pick(pool.names), NameBalloonActorSprite::NO_INDEX, speed);

    const auto position = pool.candidateIndex.begin() + static_cast<int>(anyPositionIn(pool.candidateIndex));
    const int index = *position;
    pool.candidateIndex.erase(position);
    return make<NameBalloonActorSprite>(pool.names[index], index, speed);
}

void RandomNameHelper::giveBack(const NameBalloonActorSprite& balloon) {
    if (balloon.nameIndex != NameBalloonActorSprite::NO_INDEX)
        single<SuggestionPool>().candidateIndex.push_back(balloon.nameIndex);
}

void RandomNameHelper::dispose() {
    NameImageHolder::dispose();
}

}  // namespace game
