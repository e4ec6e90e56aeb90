#include "bake/master/DesignRules.h"

#include <gmock/gmock.h>

#include "bake/BakeFixture.h"

namespace bake {
namespace {

using DesignRulesTest = BakeFixture;

TEST_F(DesignRulesTest, RefusesRowsThatLoadButWouldNotPlayAsMeant) {
    std::filesystem::copy("content/master", root / "content/master", std::filesystem::copy_options::recursive);
    const auto check = [this] { runJob([](JobContext& context) { planDesignRules(context).at(0).run(context); }); };
    ASSERT_NO_THROW(check());

    const std::string skill = "id,name,target:range,behaviorType,";
    const std::array<std::string, 3> traps[] = {
        {"SkillWaza", skill + "correctHit\n11099,技,SINGLE,DAMAGE,0", "always misses"},
        {"SkillWaza", skill + "attackCorrect\n11099,技,SINGLE,DAMAGE,1.15", "does not print roundly"},
        {"SkillMagic", skill + "mainValue\n10099,呪,SINGLE,CURSE,0", "a curse divides"},
        {"SkillMagic", skill + "mainValue\n10099,盾,SELF,GUARD,1", "must be a technique"},
        {"SkillAbilityParameterChange", "id,name,explain\n13999,力,$value上がる", "only an individuality"},
        {"DailySaleInfo", "startStageId,itemInfoId,weight\n1,1020001,1", "above level 1"},
    };
    for (auto [table, text, reason] : traps) {
        const std::string file = "master/" + table + "/trap.tsv";
        std::ranges::replace(text, ',', '\t');
        put(file, text);
        EXPECT_THAT(check, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(file + ":2: .*" + reason)));
        std::filesystem::remove(root / "content" / file);
    }
}

}  // namespace
}  // namespace bake
