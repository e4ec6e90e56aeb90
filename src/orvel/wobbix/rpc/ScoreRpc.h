/*
 * Reads and submits scores by category, leaving login, retries and error handling to the base
 * class.
 */
#pragma once

#include "orvel/wobbix/rpc/WobbixRpc.h"

namespace orvel {

class ScoreRpc : public WobbixRpc {
public:
    // attach() puts this at the end of the URL, so changing it sends every call of the service
    // elsewhere.
    std::string name() const override { return "score2"; }

    // Without `appId` the request names the category alone.
    Future<AppScore> getScore(const std::string& categoryId, const std::optional<std::string>& appId = {});
    Future<Json> listCachedScoreCategories(const std::string& appId);
    Future<std::vector<AppScore>> listRanking(const std::string& appId, const std::string& categoryId, int offset,
                                              int limit);
    Future<AppScore> putScore(const std::string& categoryId, double longScore, const std::string& scoreHash);
    Future<std::vector<AppScore>> putScores(const std::vector<std::string>& categoryIds, double longScore,
                                            const std::string& scoreHash);
    Future<SocialRanking> getSocialRanking(const std::string& categoryId);
};

}  // namespace orvel
