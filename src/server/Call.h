#pragma once

#include <optional>
#include <span>
#include <string>

#include "server/Database.h"
#include "server/WrongTries.h"

namespace server {

/// One request, as its handler sees it. What is missing or of the wrong kind is refused.
struct Call {
    static constexpr std::size_t MAX_TEXT_BYTES = 1024;

    Database& db;
    WrongTries& wrongTries;
    /// New logins that one network address may make in an hour.
    int signUpsAnHour;
    const HttpRequest& request;
    std::string address;
    Millis now;
    /// JSON-RPC: the list of parameters.
    Json params = Json::array();
    /// REST: the decoded path below the service, and the query.
    std::string action;
    std::map<std::string, std::string> query;
    /// Where the route tells repeats apart and the request carries a key: the digest of the caller, the key and the
    /// request, by which a wrong try that the same request makes again counts once.
    std::string onceDigest;
    /// Whether the same caller's same request with the same key was kept before, within the hour.
    bool isRepeat = false;
    /// Who the access token belongs to, once `userId` has found it: a handler may ask three times, and each look is a
    /// digest and a query.
    mutable std::optional<std::string> owner;

    const Json& param(std::size_t place) const;
    std::string text(std::size_t place) const;
    double number(std::size_t place) const;
    /// A number, held between 0 and `most`.
    int count(std::size_t place, int most) const;
    const Json& list(std::size_t place) const;

    /// Empty when there is none.
    std::string queryValue(const std::string& key) const;
    std::string accessToken() const;
    bool hasAccessToken() const;
    /// Who the access token belongs to.
    std::string userId() const;
    /// The same call, on another connection to its database.
    Call on(Database& other) const;
};

/// A binary value is sent as bytes, anything else as JSON.
using Handler = Json (*)(Call&);

/// What a request that comes again, with the key (`Idempotency-Key`) that the same caller sent it with before, is
/// given. The client sends a write again when it has heard no byte of its answer, so the first may have been done.
enum class Repeat {
    /// The handler again: it only reads, or it does the same however often it runs, or it keeps its own key.
    ANEW,
    /// The first answer, and nothing is done. For answers of a few bytes: they are kept for the hour.
    ANSWER,
    /// The handler again, told by `Call::isRepeat`: what it answered cannot be kept (a code, which is kept only as its
    /// digest).
    TOLD,
    /// The handler again, which does the same for the same caller; only a wrong try that it counts counts once, by
    /// `Call::onceDigest`. Nothing is kept.
    TRIED,
};

/// What a call does with the database, which tells where it is answered.
enum class Access {
    /// It writes: in a turn at the lock, one at a time.
    WRITES,
    /// It reads a few rows: beside the lock, from what had been committed when it began.
    READS,
    /// It reads a block as large as the largest body: beside the lock too, but a few at once, for each holds its block.
    READS_A_BLOCK,
    /// It touches no database, so it waits for none.
    NOTHING,
};

struct Route {
    /// The path below the base URL.
    std::string_view service;
    /// The JSON-RPC method, or the HTTP method of a REST service.
    std::string_view method;
    Handler handler;
    Repeat repeat = Repeat::ANEW;
    Access access = Access::WRITES;
    /// Where given, the route takes only the REST calls whose query's `type` is this, and stands before the route of
    /// the same service and method without one, which takes the rest: so a call that only reads is told from one
    /// that writes before either is answered.
    std::string_view type = {};
};

/// A route that only reads a few rows, answered anew when it comes again.
constexpr Route readingRoute(std::string_view service, std::string_view method, Handler handler) {
    return {service, method, handler, Repeat::ANEW, Access::READS};
}
/// A route that touches no database, answered anew when it comes again.
constexpr Route routeOfNoDatabase(std::string_view service, std::string_view method, Handler handler) {
    return {service, method, handler, Repeat::ANEW, Access::NOTHING};
}

using Routes = std::span<const Route>;

/// What is stored in place of a token or a code.
std::string digestOf(std::string_view secret);
/// "2015-03-04T05:06:07Z".
std::string formatDate(Millis moment);

}  // namespace server
