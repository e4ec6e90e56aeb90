/*
 * Plays background music and effects through the one shared manager and judges the outcome by the
 * channels that the sound system lists as playing. Fades are checked partway and after their end,
 * since a fade that ends must stop its own music and leave any newer one alone. The sounds have a
 * length but no data.
 */
#include "orvel/sound/OSoundManager.h"
#include "platform/audio/SoundSystem.h"
#include "support/RunTest.h"

namespace orvel {
namespace {

class OSoundManagerTest : public RunTest {
protected:
    static std::vector<SoundChannel*> channels() { return SoundSystem::current().playing(); }

    OSoundManager& manager = OSoundManager::instance();
    Ref<Sound> town = make<Sound>(30'000.0);
    Ref<Sound> battle = make<Sound>(30'000.0);
};

TEST_F(OSoundManagerTest, ChangeOfMusicCrossFades) {
    manager.playBgmLoop(make<OSound>(town));
    manager.playBgmLoop(make<OSound>(battle), 1);
    advance(0.6);
    ASSERT_EQ(channels().size(), 2u);
    // Full volume for music is 0.5; after 0.6 of the fade the old piece has 0.5 * 0.4 = 0.2 and
    // the new one 0.5 * 0.6 = 0.3.
    EXPECT_NEAR(channels()[0]->volume(), 0.2, 1e-6);
    EXPECT_NEAR(channels()[1]->volume(), 0.3, 1e-6);
    advance(0.4);
    ASSERT_EQ(channels().size(), 1u);
    EXPECT_EQ(channels()[0]->sound(), battle.get());
    EXPECT_EQ(channels()[0]->volume(), 0.5);
}

TEST_F(OSoundManagerTest, SameMusicGoesOnFromWhereItWasPaused) {
    manager.playBgmLoop(make<OSound>(town));
    advance(2);
    manager.pauseBgm(1);
    advance(60);
    EXPECT_TRUE(channels().empty());
    // Music counts as the same by its Sound, as each call passes a new OSound. It resumes at 3000
    // ms: 2 s of play plus the 1 s fade, during which it ran on.
    manager.playBgmLoop(make<OSound>(town));
    manager.playBgmLoop(make<OSound>(town));
    ASSERT_EQ(channels().size(), 1u);
    EXPECT_NEAR(channels()[0]->position(), 3000, 20);
}

TEST_F(OSoundManagerTest, EndOfAFadeOutSparesMusicStartedMeanwhile) {
    manager.playBgmLoop(make<OSound>(town));
    manager.pauseBgm(1);
    advance(0.5);
    manager.playBgmLoop(make<OSound>(battle));
    advance(2);
    ASSERT_EQ(channels().size(), 1u);
    EXPECT_EQ(channels()[0]->sound(), battle.get());
}

TEST_F(OSoundManagerTest, MuteSilencesMusicAtOnceAndOnlyLaterEffects) {
    manager.playBgmLoop(make<OSound>(town));
    manager.playSe(battle);
    manager.setMuteBgm(true);
    manager.setMuteSe(true);
    manager.playSe(battle);
    std::vector<double> volumes;
    for (const SoundChannel* channel : channels()) volumes.push_back(channel->volume());
    // In order of start: the muted music, the effect begun before muting, and the later effect,
    // which still gets a channel but at volume 0.
    EXPECT_THAT(volumes, testing::ElementsAre(0, 0.5, 0));
}

}  // namespace
}  // namespace orvel
