#include "server/Repeats.h"

#include "platform/io/Digest.h"

namespace server {
namespace {

std::string scopeOf(const Call& call) {
    return call.hasAccessToken() ? "user " + call.userId() : "address " + call.address;
}

/// What tells one request from another that came with the same key: the whole of it but its head.
std::string requestDigest(const HttpRequest& request) {
    return digestOf(digestOf(request.method + ' ' + request.url) + toHex(sha256(request.body)));
}

/// A binary answer is kept as a blob, any other as its JSON.
Json kept(const Json& answer) {
    return answer.is_binary() ? answer : Json(writeJson(answer));
}

Json fromKept(const Json& stored) {
    return stored.is_binary() ? stored : parseJson(stored.get<std::string>(), "a kept answer");
}

}  // namespace

Json answerOnce(Call& call, const Route& route) {
    const std::string key = findHeader(call.request.headers, KEY_HEADER).value_or("");
    if (route.repeat == Repeat::ANEW || key.empty()) return route.handler(call);
    if (key.size() < LEAST_KEY_SIZE || key.size() > MOST_KEY_SIZE)
        throw Refusal(Refusal::INVALID_PARAMS, "A key has 32 to 128 signs");
    const std::string scope = scopeOf(call);
    const std::string digest = digestOf(scope + '\n' + key), request = requestDigest(call.request);
    call.onceDigest = digestOf(digest + request);
    if (route.repeat == Repeat::TRIED) return route.handler(call);

    call.db.run("DELETE FROM callKeys WHERE moment <= ?", call.now - KEY_LIFE);
    const Json earlier =
        call.db.row("SELECT request, answer FROM callKeys WHERE scope = ? AND digest = ?", scope, digest);
    if (!earlier.is_null()) {
        if (earlier["request"] != request) throw Refusal(Refusal::INVALID_PARAMS, "The key came with another request");
        if (route.repeat == Repeat::ANSWER) return fromKept(earlier["answer"]);
        call.isRepeat = true;
        return route.handler(call);
    }
    Json answer = route.handler(call);
    call.db.run("INSERT INTO callKeys (scope, digest, request, moment, answer) VALUES (?, ?, ?, ?, ?)", scope, digest,
                request, call.now, route.repeat == Repeat::ANSWER ? kept(answer) : Json());
    // The latest by moment stay; of keys made in the same millisecond, the last by digest.
    call.db.run(
        "DELETE FROM callKeys WHERE scope = ?1 AND (SELECT count(*) FROM callKeys WHERE scope = ?1) > ?3 AND "
        "(moment, digest) < (SELECT moment, digest FROM callKeys WHERE scope = ?1 "
        "ORDER BY moment DESC, digest DESC LIMIT 1 OFFSET ?2)",
        scope, KEYS_KEPT - 1, KEYS_HELD);
    return answer;
}

}  // namespace server
