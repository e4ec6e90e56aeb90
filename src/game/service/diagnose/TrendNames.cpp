/*
 * Mixes names that are popular among players into the random suggestions, and reports entered
 * names to the server. The trends are fetched from the server and cached for an hour. Suggestions
 * never wait for them: they use the cached list if there is one, and otherwise only start the
 * fetch for a later call.
 */
#include "game/model/util/Lists.h"
#include "game/service/GameServer.h"
#include "game/service/diagnose/DiagnoseService.h"
#include "game/service/diagnose/ImpressionHelper.h"
#include "orvel/async/Futures.h"
#include "orvel/time/DateSource.h"
#include "orvel/util/RandomUtil.h"

namespace game {

namespace {

constexpr int SUGGESTED_TREND_NAMES = 3;

/// The game itself puts these into the players' heads, so they would crowd out every real trend.
// clang-format off
constexpr std::array<std::string_view, 52> BUILT_IN_NAMES{
    "ミョルネ", "ヒトガタ", "ユウシャ", "マオウ", "ルザヴ", "ペケロン", "ピルケ", "ユルベ", "ユルベピルケ", "メタルピルケ",
    "サーバン", "クロエ", "ケンジュ", "ヨンゾ", "オバケ", "ゲンブ", "セイリュウ", "スザク", "ビャッコ", "ポトラン",
    "ミルダク", "ケムクジャラ", "ケーウ", "ローラン", "モンスティル", "スライム", "アーチャー", "ナイト", "ドラゴン", "ゴースト",
    "アルト", "ベルン", "カイル", "ダリア", "エルマ", "フィン", "ギルダ", "ハンナ", "イリス", "ヨハン",
    "ケイト", "ルッツ", "ミーナ", "ノエル", "オットー", "パメラ", "リタ", "ソフィ", "トーマ", "ウルリカ",
    "ヴィンス", "ゼノ",
};
// clang-format on

}  // namespace

std::vector<std::string> DiagnoseService::getRandomNames() {
    std::vector<std::string> names = ImpressionHelper::getRandomNames();
    std::vector<std::string>* trends = getTrendNamesQuickly();
    // Works on the cached list itself. A refused name is erased from it, so it is not drawn again
    // before the next fetch, and the loop ends when the list runs out.
    for (int added = 0; trends && !trends->empty() && added < SUGGESTED_TREND_NAMES;) {
        const auto trend = trends->begin() + RandomUtil::generateUint(0, trends->size() - 1);
        const std::string name = getDiagnoseName(*trend);
        // The list comes from a server, which may hold what nobody can type: it never becomes a name here.
        if (!isDiagnosisName(name) || ImpressionHelper::isNameInUse(name)) {
            trends->erase(trend);
        } else {
            // Trends go to the front, before the names made of parts.
            names.insert(names.begin(), name);
            ++added;
        }
    }
    return names;
}

Future<std::vector<std::string>> DiagnoseService::getTrendNames(bool forceRefresh) {
    // Taken before the wait, so the hour counts from the request and not from the answer.
    const Millis now = DateSource::currentDate();
    if (forceRefresh || !_trendNames || _trendNames->empty() || _trendNamesExpires < now) {
        const Json answer = co_await GameServer::getCachedTrends();
        std::vector<std::string> names;
        for (const Json& name : answer) {
            // An entry that is not a string is kept as its JSON text.
            if (!name.is_null()) names.push_back(name.is_string() ? name.get<std::string>() : writeJson(name));
        }
        _trendNames = std::move(names);
        _trendNamesExpires = now + MILLIS_PER_HOUR;
    }
    co_return *_trendNames;
}

std::vector<std::string>* DiagnoseService::getTrendNamesQuickly() {
    // The expiry is not looked at here; only getTrendNames() renews a list.
    if (_trendNames) return &*_trendNames;
    getTrendNames();
    return nullptr;
}

Future<bool> DiagnoseService::recordInputName(std::string name) {
    // The name must match exactly. A built-in name is not sent, but the result is still true.
    if (!contains(BUILT_IN_NAMES, name)) co_await GameServer::recordName(name);
    co_return true;
}

}  // namespace game
