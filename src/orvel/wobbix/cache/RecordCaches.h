#pragma once

#include "orvel/time/DateSource.h"
#include "orvel/wobbix/cache/DatedFile.h"
#include "orvel/wobbix/model/AppInfo.h"
#include "orvel/wobbix/model/Scores.h"

namespace orvel {

/// One answer of the server, kept in a file for a while. A file that cannot be read is an empty cache.
template <class T>
class RecordCache {
public:
    RecordCache(const RecordCache&) = delete;

    bool isExpired() const { return !expire || !_value || *expire < DateSource::currentDate(); }
    /// Starts its life anew.
    void save() {
        expire = DateSource::currentDate() + _lifetime;
        DatedFile{*expire, RecordField::write(_value)}.write(_path);
    }

    std::optional<Millis> expire;

protected:
    RecordCache(const char* fileName, Millis lifetime) : _path(DatedFile::directory() / fileName), _lifetime(lifetime) {
        const auto file = DatedFile::read(_path);
        try {
            if (!file) return;
            RecordField::read(file->value, _value, RecordSource::STORE);
            expire = file->date;
        } catch (const FormatError&) {
            _value.reset();
        }
    }

    std::optional<T> _value;

private:
    FilePath _path;
    Millis _lifetime;
};

/// One ranking, whatever its category.
class SocialRankingCache : public RecordCache<SocialRanking> {
public:
    static constexpr Millis SOCIAL_RANKING_CACHE_TIME = 10 * MILLIS_PER_MINUTE;

    SocialRankingCache() : RecordCache("SocialRankingCache", SOCIAL_RANKING_CACHE_TIME) {}

    std::optional<SocialRanking>& ranking = _value;
};

class AppInfoCache : public RecordCache<std::vector<AppInfo>> {
public:
    AppInfoCache() : RecordCache("AppInfoCache", 30 * MILLIS_PER_MINUTE) {}

    std::optional<std::vector<AppInfo>>& appInfoArray = _value;
};

}  // namespace orvel
