/*
 * Builds the achievement list once and shares its entries, so that a percent set through one
 * pointer shows in later lookups. AchievementTable copies the rows into shared pointers, ALL gives
 * that table's vector, and getById searches it.
 */
#include "game/service/achievement/Achievements.h"

#include "game/model/util/Lists.h"
#include "platform/core/Runtime.h"

namespace game {

namespace {

std::vector<Achievement> listAchievements() {
    using enum Achievement::Type;
    // The ids go to the game service as they stand, so a changed id loses touch with the progress
    // kept there. percent is left out and starts as NOT_A_NUMBER. For CLEAR_STAGE num is the one
    // stage that completes the area, 5 for area1; otherwise it is a count to reach.
    return {
        {"job10", "10種のジョブを発見", 10, FIND_JOBS, 10},
        {"job20", "20種のジョブを発見", 20, FIND_JOBS, 20},
        {"job40", "40種のジョブを発見", 30, FIND_JOBS, 40},
        {"job60", "60種のジョブを発見", 50, FIND_JOBS, 60},
        {"job80", "80種のジョブを発見", 80, FIND_JOBS, 80},
        {"job100", "100種のジョブを発見", 100, FIND_JOBS, 100},
        {"area1", "エリア1をクリア", 10, CLEAR_STAGE, 5},
        {"area2", "エリア2をクリア", 15, CLEAR_STAGE, 12},
        {"area3", "エリア3をクリア", 20, CLEAR_STAGE, 21},
        {"area4", "エリア4をクリア", 25, CLEAR_STAGE, 33},
        {"area5", "エリア5をクリア", 40, CLEAR_STAGE, 51},
        {"area6", "エリア6をクリア", 50, CLEAR_STAGE, 113},
        {"area7", "エリア7をクリア", 100, CLEAR_STAGE, 136},
        {"create100", "100体のヒトガタ作成", 10, CREATE_HITOGATA, 100},
        {"create200", "200体のヒトガタ作成", 15, CREATE_HITOGATA, 200},
        {"create500", "500体のヒトガタ作成", 20, CREATE_HITOGATA, 500},
        {"create1000", "1000体のヒトガタ作成", 30, CREATE_HITOGATA, 1000},
    };
}

struct AchievementTable {
    AchievementTable() {
        for (const Achievement& entry : listAchievements()) entries.push_back(std::make_shared<Achievement>(entry));
    }

    std::vector<AchievementPtr> entries;
};

}  // namespace

const std::vector<AchievementPtr>& Achievements::ALL() {
    return single<AchievementTable>().entries;
}

AchievementPtr Achievements::getById(const std::string& id) {
    if (const AchievementPtr* known = findRow(ALL(), id, &Achievement::id)) return *known;
    // Never null, so a caller can write to it at once; its type stays UNKNOWN.
    return std::make_shared<Achievement>(Achievement{.id = id, .title = "不明な実績(" + id + ")"});
}

}  // namespace game
