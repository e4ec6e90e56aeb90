/*
 * Gives handlers checked access to a request: a parameter that is absent, of the wrong JSON kind
 * or, for text, too long ends the call with a thrown `Refusal`, so handlers use the values without
 * testing them. The typed getters go through `paramOfKind`, which leaves the bounds check to
 * `param`. `userId` rests on `accessToken`, and that on `hasAccessToken`.
 */
#include "server/Call.h"

#include <fmt/format.h>

#include "platform/io/Digest.h"
#include "server/services/Accounts.h"

namespace server {
namespace {

constexpr std::string_view SCHEME = "OAuth ";

// Places count from 0, but messages from 1: a number at place 0 where text is wanted gives "Param
// 1 is no text".
const Json& paramOfKind(const Call& call, std::size_t place, bool (Json::*isOfKind)() const noexcept,
                        const char* kind) {
    const Json& value = call.param(place);
    if (!(value.*isOfKind)()) throw Refusal(Refusal::INVALID_PARAMS, fmt::format("Param {} is no {}", place + 1, kind));
    return value;
}

}  // namespace

const Json& Call::param(std::size_t place) const {
    if (place >= params.size()) throw Refusal(Refusal::INVALID_PARAMS, fmt::format("Param {} is missing", place + 1));
    return params[place];
}

std::string Call::text(std::size_t place) const {
    const std::string value = paramOfKind(*this, place, &Json::is_string, "text");
    // Bytes, not characters: 1024 pass, 1025 are refused.
    if (value.size() > MAX_TEXT_BYTES)
        throw Refusal(Refusal::TOO_LARGE, fmt::format("Param {} is too long", place + 1));
    return value;
}

double Call::number(std::size_t place) const {
    return paramOfKind(*this, place, &Json::is_number, "number");
}

int Call::count(std::size_t place, int most) const {
    // Clamped before the cast, as converting a double beyond int's range is undefined: with `most`
    // 50, 1e12 gives 50, -3 gives 0 and 2.9 gives 2.
    return static_cast<int>(std::clamp<double>(number(place), 0, most));
}

const Json& Call::list(std::size_t place) const {
    return paramOfKind(*this, place, &Json::is_array, "list");
}

std::string Call::queryValue(const std::string& key) const {
    const auto found = query.find(key);
    return found == query.end() ? "" : found->second;
}

std::string Call::accessToken() const {
    if (!hasAccessToken()) throw Refusal(Refusal::UNAUTHORIZED, "An access token is needed");
    return findHeader(request.headers, "Authorization")->substr(SCHEME.size());
}

bool Call::hasAccessToken() const {
    return findHeader(request.headers, "Authorization").value_or("").starts_with(SCHEME);
}

std::string Call::userId() const {
    if (!owner) owner = ownerOfAccessToken(*this, accessToken());
    return *owner;
}

Call Call::on(Database& other) const {
    // By position, so this must follow the order of `Call`'s members. An owner already found goes
    // along and is not looked up again.
    return {other,  wrongTries, signUpsAnHour, request,    address,  now,
            params, action,     query,         onceDigest, isRepeat, owner};
}

std::string digestOf(std::string_view secret) {
    return toHex(sha256(asBytes(secret)));
}

std::string formatDate(Millis moment) {
    const CalendarTime time = CalendarTime::utc(moment);
    return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}Z", time.year, time.month, time.day, time.hours,
                       time.minutes, time.seconds);
}

}  // namespace server
