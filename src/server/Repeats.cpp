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
    const Json earlier = call.db.row("SELECT request, answer FROM callKeys WHERE digest = ?", digest);
    if (!earlier.is_null()) {
        if (earlier["request"] != request) throw Refusal(Refusal::INVALID_PARAMS, "The key came with another request");
        if (route.repeat == Repeat::ANSWER) return fromKept(earlier["answer"]);
        call.isRepeat = true;
        return route.handler(call);
    }
    Json answer = route.handler(call);
    call.db.run("INSERT INTO callKeys (digest, scope, request, moment, answer) VALUES (?, ?, ?, ?, ?)", digest, scope,
                request, call.now, route.repeat == Repeat::ANSWER ? kept(answer) : Json());
    call.db.run(
        "DELETE FROM callKeys WHERE rowid IN "
        "(SELECT rowid FROM callKeys WHERE scope = ? ORDER BY rowid DESC LIMIT -1 OFFSET ?)",
        scope, KEYS_KEPT);
    return answer;
}

}  // namespace server
