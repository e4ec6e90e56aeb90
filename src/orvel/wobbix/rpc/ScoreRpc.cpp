/*
 * Turns each score operation into one JSON-RPC request and parses the records that come back.
 * listRanking and listCachedScoreCategories are posted without an access token; the other calls
 * carry one, and so connect first when no tokens are held.
 */
#include "orvel/wobbix/rpc/ScoreRpc.h"

#include "orvel/wobbix/model/Scores.h"

namespace orvel {

Future<AppScore> ScoreRpc::getScore(const std::string& categoryId, const std::optional<std::string>& appId) {
    // The app's id goes in front of the category, so leaving it out changes the number of
    // arguments. An empty string still counts as an id.
    return postWithAuth(appId ? JsonRpcRequest("getScore", *appId, categoryId) : JsonRpcRequest("getScore", categoryId),
                        &AppScore::parse);
}

Future<Json> ScoreRpc::listCachedScoreCategories(const std::string& appId) {
    // The result is handed on as plain Json, with no parser to check its shape.
    return post(JsonRpcRequest("listCachedScoreCategories", appId));
}

Future<std::vector<AppScore>> ScoreRpc::listRanking(const std::string& appId, const std::string& categoryId, int offset,
                                                    int limit) {
    return post(JsonRpcRequest("listRanking", appId, categoryId, offset, limit), listOf(&AppScore::parse));
}

Future<AppScore> ScoreRpc::putScore(const std::string& categoryId, double longScore, const std::string& scoreHash) {
    // A double holds whole scores exactly up to 2^53. The hash is passed on as it came.
    return postWithAuth(JsonRpcRequest("putScore", categoryId, longScore, scoreHash), &AppScore::parse);
}

Future<std::vector<AppScore>> ScoreRpc::putScores(const std::vector<std::string>& categoryIds, double longScore,
                                                  const std::string& scoreHash) {
    // One score and one hash serve for the whole list of categories.
    return postWithAuth(JsonRpcRequest("putScores", categoryIds, longScore, scoreHash), listOf(&AppScore::parse));
}

Future<SocialRanking> ScoreRpc::getSocialRanking(const std::string& categoryId) {
    return postWithAuth(JsonRpcRequest("getSocialRanking", categoryId), &SocialRanking::parse);
}

}  // namespace orvel
