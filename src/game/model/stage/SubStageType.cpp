/*
 * Keeps the fixed table of sub-stage families and works out which of them are available and in
 * what order to list them. The table is built on first use and then kept, so pointers to its rows
 * stay valid while the game runs. Availability depends on the user record alone, while the sorted
 * list also looks at the state of the stages under each type's tag.
 */
#include "game/model/stage/SubStageType.h"

#include "game/model/flag/FlagId.h"
#include "game/model/job/JobHolder.h"
#include "game/model/record/UserData.h"
#include "game/model/stage/Stage.h"
#include "game/model/util/Lists.h"
#include "game/service/MasterService.h"

namespace game {

namespace {

// Row order matters: the sorted list leaves its first entry in place, and types that tie there
// keep the order of this table. Two rows read an image index through JobHolder, so those jobs must
// exist before the table is first asked for.
std::vector<SubStageType> createSubStageTypes() {
    using namespace FlagId;
    return {
        {"training_load", "修業の道", 8, SUB_STAGE_HELP_TRAINING_LOAD, "icon_sword0000",
         "経験値とお金が通常の3倍もらえるステージ",
         "修行の道では、モンスターから得られる\n経験値とお金が3倍になります。\n\nそれにゴールまで自動で移動をするので、"
         "経験値やお金を稼ぐのが簡単にできる\nステージです。"},
        {"ghost_mountain", "レオッソ霊山", 45, SUB_STAGE_HELP_GHOST_MOUNTAIN, "icon_ball00000",
         "玉がたくさん落ちている不思議な山", "たくさんの玉がそこら中に落ちている不思議な山です。"},
        {"shibari_play", "しばりプレイダンジョン", 45, SUB_STAGE_HELP_SHIBARI_PLAY, 14,
         "クリアでレアなアイテムをゲット！",
         "しばりプレイダンジョンは、\nステージごとにさまざまな\n制約があります。\n\nクリアすると、他ではなかなかゲット"
         "\nできないレアなアイテムがもらえます。"},
        {"monster_hunt", "強敵との戦い", 8, SUB_STAGE_HELP_STRONG_ENEMY, 99, "実力だめしに強敵と戦おう！",
         "強敵と１戦だけバトルするステージです。\n\n敵の特徴を把握して、弱点をつかないと\n倒せない強敵ばかりです。"},
        {"fire_cave", "火の洞くつ", 13, SUB_STAGE_HELP_FIRE_CAVE, "icon_fire0000",
         "炎魔法の種や書などの強化アイテムをゲット！",
         "火の魔法を強化するスキルの種や、\n火の魔法を覚えられるスキルの書などを\nたくさん入手できるステージです。\n\n"
         "敵は火属性のモンスターばかり。\n風属性攻撃が有効な敵が多いです。"},
        {"ice_cave", "氷の洞くつ", 13, SUB_STAGE_HELP_ICE_CAVE, "icon_ice0000",
         "氷魔法の種や書などの強化アイテムをゲット！",
         "氷の魔法を強化するスキルの種や、\n氷の魔法を覚えられるスキルの書などを\nたくさん入手できるステージです。\n\n"
         "敵は氷属性のモンスターばかり。\n火属性攻撃が有効な敵が多いです。"},
        {"wind_valley", "風の谷", 13, SUB_STAGE_HELP_WIND_VALLEY, "icon_wind0000",
         "風魔法の種や書などの強化アイテムをゲット！",
         "風の魔法を強化するスキルの種や、\n風の魔法を覚えられるスキルの書などを\nたくさん入手できるステージです。\n\n"
         "敵は風属性のモンスターばかり。\n氷属性攻撃が有効な敵が多いです。"},
        {"thunder_mountain", "雷の山", 30, SUB_STAGE_HELP_THUNDER_MOUNTAIN, "icon_thunder0000",
         "雷魔法の種や書などの強化アイテムをゲット！",
         "雷の魔法を強化するスキルの種や、\n雷の魔法を覚えられるスキルの書などを\nたくさん入手できるステージです。\n\n"
         "敵は雷属性のモンスターばかり。"},
        {"fairy_forest", "妖精の森", 42, SUB_STAGE_HELP_FAIRY_FOREST, JobHolder::FAIRY->imageIndex,
         "進化転職に必要な妖精をゲットしよう！",
         "ステージクリアボーナスで、\n上級ジョブへの進化転職に必要な\n妖精のヒトガタをゲットできます。"},
        {"pirate_cave", "海賊の洞くつ", 18, SUB_STAGE_HELP_PIRATE_CAVE, JobHolder::KAIZOKU->imageIndex,
         "海賊の財宝でお金を稼ごう！",
         "海賊の財宝が眠っている洞くつです。\nたくさんの宝があり、お金を稼ぐのに\nピッタリです。"},
    };
}

// The order of the values is the sort order, since the pair below is compared by progress first
// and by level second.
enum class TypeProgress { FAIRIES_TO_GET, OPEN, WAITING, CLEARED };

// With the level of the first stage to play, if there is one.
std::pair<TypeProgress, int> progressOf(const SubStageType* type) {
    // A tag without stages falls through the loop and counts as cleared.
    TypeProgress progress = TypeProgress::CLEARED;
    for (const Stage* stage : $master().getAllStage(type->stageTag)) {
        if (stage->isCleared()) continue;
        if (!stage->isLocked()) {
            // An open stage decides at once, even when locked ones came before it. The fairy
            // forest gets its own value, which puts it ahead of open types with a lower level.
            return {stage->tag == "fairy_forest" ? TypeProgress::FAIRIES_TO_GET : TypeProgress::OPEN, stage->aimLevel};
        }
        progress = TypeProgress::WAITING;
    }
    // Level 0 makes types of equal progress tie, so the stable sort keeps them in table order.
    return {progress, 0};
}

}  // namespace

bool SubStageType::isAvailable() const {
    return UserData::current().isClearedStage(openingStageId);
}

std::span<const SubStageType> SubStageTypeHolder::DATAS() {
    // Copying the rows out instead would break callers that keep pointers into this vector.
    static const std::vector<SubStageType> types = createSubStageTypes();
    return types;
}

const SubStageType* SubStageTypeHolder::getTypeByTag(std::string_view tag) {
    return findRow(DATAS(), tag, &SubStageType::stageTag);
}

std::vector<const SubStageType*> SubStageTypeHolder::getAviableStageTypes() {
    std::vector<const SubStageType*> available;
    for (const SubStageType& type : DATAS()) {
        if (type.isAvailable()) available.push_back(&type);
    }
    return available;
}

std::vector<const SubStageType*> SubStageTypeHolder::getSortedAviableStageTypes() {
    std::vector<const SubStageType*> types = getAviableStageTypes();
    // Skips the first entry, which is the training road once stage 8 is cleared; an empty list
    // gives an empty range. Open types at levels 20 and 15 and an open fairy forest at 42 come out
    // as fairy forest, 15, 20.
    std::ranges::stable_sort(types | std::views::drop(1), {}, progressOf);
    return types;
}

}  // namespace game
