#pragma once

#include "orvel/wobbix/model/Record.h"

namespace orvel {

/// One score of a player in a category.
struct AppScore : Record<AppScore> {
    static constexpr const char* NAME = "AppScore";

    std::string applicationId;
    std::string categoryId;
    std::string userId;
    double score = 0;
    std::string formattedScore;
    int rank = 0;
    std::optional<Millis> periodStart;

    static void visitFields(auto& entry, auto visit) {
        visit("applicationId", entry.applicationId);
        visit("categoryId", entry.categoryId);
        visit("userId", entry.userId);
        visit("score", entry.score);
        visit("formattedScore", entry.formattedScore);
        visit("rank", entry.rank);
        visit("periodStart", entry.periodStart);
    }
};

/// A person's names on the social networks.
struct SocialNames : Record<SocialNames> {
    static constexpr const char* NAME = "SocialNames";

    std::string twitter;
    std::string facebook;
    std::string mixi;

    static void visitFields(auto& names, auto visit) {
        visit("twitter", names.twitter);
        visit("facebook", names.facebook);
        visit("mixi", names.mixi);
    }
};

struct SocialScore : Record<SocialScore> {
    static constexpr const char* NAME = "SocialScore";

    std::string personId;
    int rank = 0;
    double score = 0;
    std::optional<SocialNames> socialNames;

    static void visitFields(auto& entry, auto visit) {
        visit("personId", entry.personId);
        visit("rank", entry.rank);
        visit("score", entry.score);
        visit("socialNames", entry.socialNames);
    }
};

/// The ranking of a category among a player's friends.
struct SocialRanking : Record<SocialRanking> {
    static constexpr const char* NAME = "SocialRanking";

    std::string categoryId;
    std::optional<Millis> periodStart;
    std::optional<Millis> periodEnd;
    std::optional<std::vector<SocialScore>> ranks;

    static void visitFields(auto& ranking, auto visit) {
        visit("categoryId", ranking.categoryId);
        visit("periodStart", ranking.periodStart);
        visit("periodEnd", ranking.periodEnd);
        visit("ranks", ranking.ranks);
    }
};

}  // namespace orvel
