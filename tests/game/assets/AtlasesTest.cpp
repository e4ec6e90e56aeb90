/*
 * Checks how atlases are loaded, shared, released and rejected. An atlas is static state that
 * counts its holders: load adds one and hands out a future, dispose takes one away, and the assets
 * exist only between the end of the load and the last release. Loads finish as time advances, so a
 * test has to advance before it reads a frame. Because the count outlives a test body, each test
 * has to give back what would disturb the next.
 */
#include "game/assets/Atlases.h"

#include "orvel/assets/UnloadableFiles.h"
#include "support/orvel/FrameworkTest.h"
#include "support/screens/DamagedInstall.h"

namespace game {
namespace {

using AtlasesTest = FrameworkTest;

TEST_F(AtlasesTest, HoldersShareOneLoadAndTheLastOneReleases) {
    const auto first = Atlas_map::load();
    EXPECT_EQ(Atlas_map::load(), first);
    EXPECT_FALSE(Atlas_map::assets());
    EXPECT_THROW(Atlas_map::hero_face(), IllegalOperationError);

    advance(0.1);
    EXPECT_EQ(first.value().get(), Atlas_map::assets());
    const TexturePtr shown = Atlas_map::hero_face();
    // Two loads were made above, so this first release leaves one holder and the same texture; the
    // second empties the atlas.
    Atlas_map::dispose();
    EXPECT_EQ(Atlas_map::hero_face(), shown);
    Atlas_map::dispose();
    EXPECT_FALSE(Atlas_map::assets());

    EXPECT_NE(Atlas_map::load(), first);
    advance(0.1);
    EXPECT_NE(Atlas_map::hero_face(), shown);
}

TEST_F(AtlasesTest, AForcedReleaseForgetsTheOtherHolders) {
    for (int holder = 0; holder < 3; ++holder) Atlas_map::load();
    advance(0.1);
    Atlas_map::dispose(true);
    EXPECT_FALSE(Atlas_map::assets());

    // One load and one dispose must now be enough. Had the forced release left the two other
    // holders counted, the assets would still be there at the end.
    Atlas_map::load();
    advance(0.1);
    Atlas_map::dispose();
    EXPECT_FALSE(Atlas_map::assets());
}

TEST_F(AtlasesTest, AnEarlyDisposeCountsExceptForTheBattleAtlas) {
    for (CountedAtlas* atlas : {&Atlas_map::counted(), &Atlas_battle::counted()}) {
        atlas->load(false);
        // This comes before the load has finished. For the map the holders go 1, 0, 1, 0 and the
        // atlas is released; the battle atlas ignores this call, so it goes 1, 1, 2, 1 and stays.
        atlas->dispose(false);
        atlas->load(false);
        advance(0.1);
        ASSERT_TRUE(atlas->assets());
        atlas->dispose(false);
    }
    EXPECT_FALSE(Atlas_map::assets());
    EXPECT_TRUE(Atlas_battle::assets());
}

TEST_F(AtlasesTest, TheBakedFramesHaveTheSizesThatTheLayoutsRelyOn) {
    Atlas_component_new::load();
    Atlas_fog_cave::load();
    Atlas_title::load();
    advance(0.1);
    const std::tuple<TexturePtr, double, double> cases[] = {
        {Atlas_component_new::window_bg0000(), 80, 80},
        {Atlas_component_new::icon_item_seed0000(), 32, 32},
        {Atlas_component_new::FukidashiBg0000(), 50, 51},
        {Atlas_fog_cave::dark0000(), 107, 137},
        {Atlas_fog_cave::light0000(), 48, 48},
        {Atlas_title::title00000(), 320, 576},
    };
    for (const auto& [texture, width, height] : cases) {
        EXPECT_EQ(std::pair(texture->width(), texture->height()), std::pair(width, height));
    }
    // The grid leaves a border of 6.5 on each side: 6.5 + 67 + 6.5 = 80, the full size of the
    // frame.
    EXPECT_EQ(Atlas_component_new::window_bg0000()->sliceGrid(), (Rectangle{6.5, 6.5, 67, 67}));
}

/// The map's atlas, replaced by a file that reads as an atlas but is not the one its screens were made with.
struct WrongAtlas {
    const char* name;
    std::function<std::string(std::string)> replace;

    friend void PrintTo(const WrongAtlas& wrong, std::ostream* out) { *out << wrong.name; }
};

// Replaces the first occurrence only. If the text is not there, the test is marked as failed and
// the text comes back unchanged, so a case cannot quietly run on an undamaged file.
std::string atlasReplaced(std::string text, std::string_view from, std::string_view to) {
    const auto at = text.find(from);
    EXPECT_NE(at, text.npos) << from;
    if (at != text.npos) text.replace(at, from.size(), to);
    return text;
}

const WrongAtlas WRONG_ATLASES[] = {
    {"another_atlas", [](const std::string&) { return Files::readText(Files::installed("img/fukidashi.xml")); }},
    // One bit flipped, in an element's name and in a value.
    {"renamed_element",
     [](std::string xml) {
         return atlasReplaced(std::move(xml), R"(<SubTexture name="hero_face")", R"(<SubTexturd name="hero_face")");
     }},
    {"renamed_frame",
     [](std::string xml) { return atlasReplaced(std::move(xml), R"(name="dark")", R"(name="darj")"); }},
    {"not_utf8", [](std::string xml) { return atlasReplaced(std::move(xml), "nearest", "ne\xE1rest"); }},
};

class WrongAtlasTest : public AtlasesTest, public testing::WithParamInterface<WrongAtlas> {};

TEST_P(WrongAtlasTest, FailsToLoadNamingItsFile) {
    // The sound file has to be read before the damaged one takes its place on the next line.
    const std::string xml = GetParam().replace(Files::readText(Files::installed("img/map.xml")));
    const DamagedInstall install("img/map.xml", Bytes(xml.begin(), xml.end()), /*isRelisted=*/true);
    const auto loaded = Atlas_map::load();
    advance(0.1);
    ASSERT_TRUE(loaded.isFailed());
    EXPECT_THAT(loaded.failure().message(), testing::HasSubstr("img/map.xml"));
    EXPECT_TRUE(UnloadableFiles::current().contains("img/map.xml"));
    EXPECT_FALSE(Atlas_map::assets());
    // The failed load still counted a holder, and forcing the release clears it whatever the count
    // is.
    Atlas_map::dispose(true);
}

INSTANTIATE_TEST_SUITE_P(Files, WrongAtlasTest, testing::ValuesIn(WRONG_ATLASES),
                         [](const testing::TestParamInfo<WrongAtlas>& info) { return std::string(info.param.name); });

TEST_F(AtlasesTest, AFrameThatATableNamesAndTheAtlasLacksCountsAsAFailedLoadOfItsFile) {
    Atlas_map::load();
    advance(0.1);
    // A missing frame gives a texture all the same, so callers need no null check; the failure
    // shows in the list of unloadable files instead.
    EXPECT_NE(Atlas_map::frame("no_such_frame"), nullptr);
    EXPECT_TRUE(UnloadableFiles::current().contains("img/map.xml"));
    Atlas_map::dispose(true);
}

}  // namespace
}  // namespace game
