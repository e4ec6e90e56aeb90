/*
 * Runs the design rules over a copy of the real content, damaged in one place at a time, and
 * expects a refusal that names the reason. The damage is either an added row that contradicts
 * itself or the loss of the only use or giver of something. Each helper run reads the files
 * afresh, so a test changes a file, runs the rules and puts the file back before the next case.
 */
#include "bake/master/DesignRules.h"

#include <gmock/gmock.h>

#include <span>

#include "bake/BakeFixture.h"
#include "platform/io/Files.h"

namespace bake {
namespace {

class DesignRulesTest : public BakeFixture {
protected:
    /// The design rules look at what the maps and the special names hand out, too.
    void copyContent() {
        // The source path is relative, so the tests must run from the directory that holds the
        // content folder.
        for (const char* folder : {"master", "maps", "names"}) {
            std::filesystem::copy(std::filesystem::path("content") / folder, root / "content" / folder,
                                  std::filesystem::copy_options::recursive);
        }
    }

    void runRules() {
        // at(0) throws if no job was planned, so an empty plan cannot pass for content that keeps
        // the rules.
        runJob([](JobContext& context) { planDesignRules(context).at(0).run(context); });
    }

    /// Each file of the copied content, with every `before` in it turned into `after`, is refused for `reason`;
    /// the file is put back after each, and the whole passes again at the end.
    void expectEachLossRefused(std::span<const std::array<std::string, 4>> losses) {
        const auto check = [this] { runRules(); };
        for (const auto& [file, before, after, reason] : losses) {
            const std::string original = platform::Files::readText(root / "content" / file);
            // Without this a `before` that has gone from the content would change nothing, and the
            // missing refusal would be hard to explain.
            ASSERT_NE(original.find(before), std::string::npos) << file;
            std::string changed = original;
            // The search goes on behind the inserted text, so the loop ends even if `after`
            // contains `before`.
            for (auto at = changed.find(before); at != std::string::npos; at = changed.find(before, at + after.size()))
                changed.replace(at, before.size(), after);
            put(file, changed);
            EXPECT_THAT(check, testing::ThrowsMessage<std::exception>(testing::HasSubstr(reason))) << file;
            // Put back at once, so that the next loss is refused for its own reason and not for
            // this one.
            put(file, original);
        }
        EXPECT_NO_THROW(check());
    }
};

TEST_F(DesignRulesTest, RefusesRowsThatLoadButWouldNotPlayAsMeant) {
    copyContent();
    const auto check = [this] { runRules(); };
    // The untouched copy must pass first; otherwise a refusal below might not come from the trap.
    ASSERT_NO_THROW(check());

    // The headers are written with commas for legibility and become tabs below, so no field of a
    // trap may hold a comma itself.
    const std::string skill = "id,name,target:range,behaviorType,";
    const std::string magic = skill + "target:forOpponent,mainValue,";
    const std::string state = skill + "target:forOpponent,state,stateEffectiveTurn,stateChangeRate,";
    // Each trap is a table, a header with one row, and a piece of the expected message, read as a
    // regular expression. The later ones set the explanation against the columns: a row that adds
    // 5 physical attack but speaks of 6 a level is refused with "says 6 a level".
    const std::array<std::string, 3> traps[] = {
        {"SkillWaza", skill + "correctHit\n11099,技,SINGLE,DAMAGE,0", "always misses"},
        {"SkillWaza", skill + "attackCorrect\n11099,技,SINGLE,DAMAGE,1.15", "does not print roundly"},
        {"SkillMagic", skill + "mainValue\n10099,呪,SINGLE,CURSE,0", "a curse divides"},
        {"SkillMagic", skill + "mainValue\n10099,盾,SELF,GUARD,1", "must be a technique"},
        {"SkillAbilityParameterChange", "id,name,explain\n13999,力,$value上がる", "only an individuality"},
        {"DailySaleInfo", "startStageId,itemInfoId,weight\n1,1020001,1", "above level 1"},
        // Explanations that say what the row does not do
        {"SkillMagic", magic + "attribute,explain\n10099,炎,SINGLE,DAMAGE,true,30,FIRE,敵全体に威力$valueの火の魔法",
         "全体 or 全員"},
        {"SkillMagic", magic + "attribute,explain\n10099,炎,SINGLE,DAMAGE,true,30,ICE,敵一体に威力$valueの火の魔法",
         "names 火"},
        {"SkillWaza", state + "explain\n11099,技,SINGLE,DAMAGE,true,SLEEP,2,30,ひとなぐりする", "leaves out 眠り"},
        {"SkillWaza", state + "explain\n11099,技,SINGLE,DAMAGE,true,,,,ときどき混乱させる", "names 混乱"},
        {"SkillMagic", state + "mainValue,explain\n10099,眠,SINGLE,ADD_STATE,true,SLEEP,3,80,1,敵一体をまれに眠らせる",
         "まれに"},
        {"SkillMagic",
         magic + "state,stateEffectiveTurn,explain\n10099,力,SINGLE,ADD_STATE,,1,WEAPON,5,味方一人の攻撃力を2倍にする",
         "says 2倍"},
        {"SkillMagic", magic + "explain\n10099,呪,SINGLE,CURSE,true,4,決まれば敵一体の残りHPを半分にする",
         "半分 or 満タン"},
        {"SkillMagic", magic + "explain\n10099,治,SINGLE,REMOVE_ALL_BAD_STATE,,1,味方一人の混乱を治す", "cure 混乱"},
        {"SkillWaza", skill + "target:forOpponent,correctHit,explain\n11099,技,SINGLE,DAMAGE,true,0.5,強烈な一撃",
         "はずれやすい"},
        {"SkillAbilityParameterChange",
         "id,name,isAdd,bp:physicalAttack,explain\n13999,力,true,5,攻撃力がレベルごとに6あがる", "says 6 a level"},
        {"SkillAbilityParameterChange",
         "id,name,isAdd,bp:physicalAttack,explain\n13999,力,true,5,防御力がレベルごとに5あがる", "leaves out 攻撃力"},
        {"SkillAbilityTriggered",
         "id,name,timingRequirement,values,explain\n15999,治,BEFORE_END_TURN,1,戦闘に勝つとHPが回復する",
         "ターンの終わり"},
        {"SkillAbilityTriggered",
         "id,name,timingRequirement,ar:behaviorType,values,explain\n15999,返,AFTER_WIN_LOSE_CHECK,DAMAGE,1,"
         "技にやりかえす",
         "技や攻撃魔法"},
        {"SkillAbilityOther", "id,name,AbilityOtherType,values,explain\n16999,養,MATERIAL_EXP_UP,4,経験値が5倍",
         "says 5倍"},
        {"SkillAbilityTolerance", "id,name,t:fire,explain\n14999,耐,-10,氷のダメージをレベルごとに10%へらす",
         "leaves out 火"},
    };
    // Taken by value, because the text is edited here while the array is const.
    for (auto [table, text, reason] : traps) {
        const std::string file = "master/" + table + "/trap.tsv";
        std::ranges::replace(text, ',', '\t');
        put(file, text);
        EXPECT_THAT(check, testing::ThrowsMessage<std::exception>(testing::ContainsRegex(file + ":2: .*" + reason)));
        // Removed before the next trap, so that each meets the rules alone.
        std::filesystem::remove(root / "content" / file);
    }
}

// These cases lean on the real content: once a second skill of such a kind is added elsewhere, its
// loss here is no longer refused and another kind must be chosen.
TEST_F(DesignRulesTest, RefusesAKindOfEffectThatNoSkillUses) {
    copyContent();
    // The only skill of a kind, turned into another kind.
    const std::array<std::string, 4> losses[] = {
        {"master/SkillAbilityTriggered/abilities.tsv", "BEFORE_ACTION", "AFTER_WIN_LOSE_CHECK",
         "no ability fires at the timing of id 0"},
        {"master/SkillWaza/party.tsv", "\tAVOID\t", "\tWAIT\t", "no skill has the behaviour type AVOID"},
    };
    expectEachLossRefused(losses);
}

// The skill named need not be the number taken away: without 23013 in the chest, it is 13013 that
// nothing hands out. As above, a second giver in the content would make a case pass the rules and
// fail the test.
TEST_F(DesignRulesTest, RefusesASkillThatNothingHandsOut) {
    copyContent();
    // The only giver of a skill, made to give something else.
    const std::array<std::string, 4> losses[] = {
        {"master/EnemyInfo/area3.tsv", "\t16062:1\t", "\t\t", "nothing hands out 16062 平和主義"},
        {"maps/substages/shibari2.map", "chest B2:4,6 23013", "chest B2:4,6 薬草",
         "nothing hands out 13013 魔力アップ(中)"},
        {"names/special.tsv", "\t14036\t", "\t\t", "nothing hands out 14036 マイペース"},
    };
    expectEachLossRefused(losses);
}

}  // namespace
}  // namespace bake
