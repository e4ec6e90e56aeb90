/*
 * Checks the loading of the animation bundles that the whole game shares. The first load hands out
 * the bundles it has read, a repeated one an empty list, and dispose() makes the next load start
 * afresh.
 */
#include <set>

#include "game/display/anim/AnimLocator.h"
#include "support/screens/GameScreenTest.h"

namespace game {
namespace {

class AnimLocatorTest : public GameScreenTest {
protected:
    // The locator is static and outlives a test, so it is emptied before and after; otherwise a
    // first load could find the bundles of an earlier test.
    AnimLocatorTest() { AnimLocator::dispose(); }
    ~AnimLocatorTest() override { AnimLocator::dispose(); }
};

TEST_F(AnimLocatorTest, AFirstLoadGivesTheThreeBundlesAndALaterOneNone) {
    const std::vector<AnimBundlePtr> bundles = finish(AnimLocator::load());
    ASSERT_TRUE(AnimLocator::isReady());
    EXPECT_EQ(bundles, (std::vector{AnimLocator::emotionAnim()->bundle(), AnimLocator::pirukeAnim()->bundle(),
                                    AnimLocator::effectAnim()->bundle()}));
    ASSERT_EQ(bundles.size(), 3);
    EXPECT_TRUE(std::ranges::none_of(bundles, [](const auto& bundle) { return bundle == nullptr; }));
    EXPECT_EQ(std::set(bundles.begin(), bundles.end()).size(), 3);

    const Future<std::vector<AnimBundlePtr>> again = AnimLocator::load();
    // Even with nothing left to read the answer comes later and not inside the call.
    EXPECT_FALSE(again.isCompleted());
    EXPECT_TRUE(finish(again).empty());
}

TEST_F(AnimLocatorTest, ALoadAfterDisposeReadsTheBundlesAnew) {
    // Kept until the end, so that the new bundle cannot take the same address and pass for the old
    // one. Place 1 is that of pirukeAnim() in the order of the list.
    const AnimBundlePtr first = finish(AnimLocator::load()).at(1);
    AnimLocator::dispose();
    EXPECT_EQ(AnimLocator::pirukeAnim(), nullptr);
    const std::vector<AnimBundlePtr> second = finish(AnimLocator::load());
    ASSERT_EQ(second.size(), 3);
    EXPECT_NE(second[1], first);
    EXPECT_EQ(second[1], AnimLocator::pirukeAnim()->bundle());
}

}  // namespace
}  // namespace game
