#pragma once

namespace orvel {

struct AdRatio;
struct AppInfo;
struct Application;
struct AppScore;
struct AppTokens;
struct AuthProvider;
struct Person;
struct ScoreCategory;
struct SocialRanking;

}  // namespace orvel
