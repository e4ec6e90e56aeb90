/*
 * Sends scores to the platform server and fetches rankings and profile pictures. A score is
 * normalised, brought into its long form and hashed together with the access token, so sending one
 * needs a login first. Rankings and pictures come from a cache while it is fresh, unless the
 * caller refuses that, and a new answer is written back to it.
 */
#include "orvel/util/StringUtil.h"
#include "orvel/wobbix/Wobbix.h"
#include "orvel/wobbix/WobbixConfig.h"
#include "orvel/wobbix/cache/RecordCaches.h"
#include "orvel/wobbix/model/ScoreCategory.h"
#include "platform/display/texture/Bitmap.h"
#include "platform/io/Base64.h"
#include "platform/io/Digest.h"
#include "platform/net/Url.h"

namespace orvel {
namespace {

constexpr Millis PROFILE_IMAGE_LIFETIME = 24 * MILLIS_PER_HOUR;

double longScoreOf(const ScoreCategory& category, double score) {
    return category.toLongScore(category.normalizeScore(score));
}

FilePath profileImageFolder() {
    return DatedFile::directory() / "profileImage";
}

}  // namespace

Future<AppScore> Wobbix::putScore(ScoreCategory category, double value) {
    // Worked out once, so that the hash covers the very number that is sent. In this method
    // `score` is the service, not the player's result.
    const double longScore = longScoreOf(category, value);
    const std::string hash = co_await scoreHash({category.id}, longScore);
    co_return co_await score.putScore(category.id, longScore, hash);
}

Future<std::map<std::string, AppScore>> Wobbix::putScores(std::vector<ScoreCategory> categories, double value) {
    // An empty list fails here, as at() throws.
    const double longScore = longScoreOf(categories.at(0), value);
    std::vector<std::string> ids;
    for (const ScoreCategory& category : categories) ids.push_back(category.id);
    const std::string hash = co_await scoreHash(ids, longScore);

    std::map<std::string, AppScore> scores;
    // Answers for categories that were not asked for are left out. Of two for the same category
    // the later one stays.
    for (const AppScore& answer : co_await score.putScores(ids, longScore, hash))
        if (std::ranges::count(ids, answer.categoryId) > 0) scores[answer.categoryId] = answer;
    co_return scores;
}

Future<std::string> Wobbix::scoreHash(std::vector<std::string> categoryIds, double longScore) {
    while (!_config->appTokens) co_await connect();
    // The order counts for the hash: the access token, the category ids as they are listed, then
    // the number.
    const std::string text =
        _config->appTokens->accessToken + StringUtil::concat(categoryIds, "") + numberToString(longScore);
    co_return toHex(md5(asBytes(text)));
}

Future<SocialRanking> Wobbix::getSocialRanking(ScoreCategory category, bool noCache, bool test) {
    if (!_rankingCache) _rankingCache = std::make_shared<SocialRankingCache>();
    if (!noCache && !_rankingCache->isExpired()) co_return co_await Futures::success(*_rankingCache->ranking);
    // Assigned only after the reply has come, so a failed request leaves the earlier ranking in
    // place.
    _rankingCache->ranking = co_await score.getSocialRanking((test ? "test:" : "") + category.id);
    _rankingCache->save();
    co_return *_rankingCache->ranking;
}

Future<Bitmap> Wobbix::getProfileImage(std::string personId, std::string socialProvider, bool noCache) {
    // Both become parts of a file path below, so other names are refused before the disk is
    // touched.
    if (!Files::isPlainName(personId) || !Files::isPlainName(socialProvider))
        co_await Futures::failed(ArgumentError("A person's id and a provider's name have to be plain names"));

    const FilePath path = profileImageFolder() / personId / socialProvider;
    // Taken before the download, so a picture's age counts from the request.
    const Millis now = DateSource::currentDate();
    const auto cached = noCache ? std::nullopt : DatedFile::read(path);
    // A picture is fresh for less than 24 hours; at exactly 24 it is loaded again.
    if (cached && cached->value.is_string() && now < cached->date + PROFILE_IMAGE_LIFETIME)
        co_return co_await Requests::loaderLoadBytes(decodeBase64(cached->value.get<std::string>(), path.string()));

    const Bytes bytes = co_await Requests::loadByteArray(appSpotUrl() + "profileImage/" + percentEncode(personId) +
                                                         "/" + percentEncode(socialProvider));
    // Decoded before it is written, so that bytes the loader rejects do not end up in the cache.
    const Bitmap picture = co_await Requests::loaderLoadBytes(bytes);
    DatedFile{now, encodeBase64(bytes)}.write(path);
    co_return picture;
}

void Wobbix::deleteProfileImageCache() {
    Files::remove(profileImageFolder());
}

}  // namespace orvel
