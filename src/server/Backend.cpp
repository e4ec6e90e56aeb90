#include "server/Backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <ranges>

#include "platform/host/OptionValues.h"
#include "platform/net/HttpClient.h"
#include "platform/net/Url.h"
#include "server/Repeats.h"
#include "server/Schema.h"
#include "server/services/Accounts.h"
#include "server/services/Services.h"

namespace server {
namespace {

std::array<Routes, 5> routeTables() {
    return {accountRoutes(), platformRoutes(), scoreRoutes(), storageRoutes(), gameRoutes()};
}

/// `type`: the REST call's `type` in its query, which a route may ask for (`Route::type`).
const Route* findRoute(std::string_view service, std::string_view method, std::string_view type = {}) {
    for (const Routes routes : routeTables()) {
        for (const Route& route : routes) {
            if (route.service == service && route.method == method && (route.type.empty() || route.type == type))
                return &route;
        }
    }
    return nullptr;
}

/// The text before and after the first `separator`.
std::pair<std::string_view, std::string_view> splitAt(std::string_view text, char separator) {
    const std::size_t place = text.find(separator);
    return {text.substr(0, place), place == text.npos ? "" : text.substr(place + 1)};
}

std::map<std::string, std::string> parseQuery(std::string_view query) {
    std::map<std::string, std::string> values;
    while (!query.empty()) {
        const auto [pair, rest] = splitAt(query, '&');
        const auto [key, value] = splitAt(pair, '=');
        values[percentDecode(key)] = percentDecode(value);
        query = rest;
    }
    return values;
}

/// The REST route of `url`, as `answerRest` finds it: the last part of the path may be the call's action.
const Route* findRestRoute(std::string_view url, std::string_view method) {
    const auto [path, query] = splitAt(url, '?');
    const auto values = parseQuery(query);
    const auto type = values.find("type");
    const std::string_view ofType = type == values.end() ? std::string_view() : type->second;
    const Route* route = findRoute(path, method, ofType);
    if (const std::size_t slash = path.rfind('/'); !route && slash != path.npos)
        route = findRoute(path.substr(0, slash), method, ofType);
    return route;
}

HttpResponse jsonResponse(const Json& value, int status = 200) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = toBytes(writeJson(value))};
}

Json errorEnvelope(const Refusal& refusal, const Json& id = nullptr) {
    return {{"jsonrpc", "2.0"}, {"id", id}, {"error", refusal.toJson()}};
}

Refusal tooLarge(std::size_t largest) {
    return Refusal(Refusal::TOO_LARGE,
                   fmt::format("The body is larger than the {} that this server takes", platform::sizeText(largest)));
}

void checkSize(const HttpRequest& request, std::size_t largest) {
    if (request.body.size() > largest) throw tooLarge(largest);
}

Json readEnvelope(const HttpRequest& request, std::size_t largest) {
    checkSize(request, largest);
    if (request.method != "POST") throw Refusal(Refusal::INVALID_REQUEST, "Calls are posted");
    Json envelope;
    try {
        envelope = parseJson(asText(request.body), "request");
    } catch (const FormatError&) {
        throw Refusal(Refusal::PARSE_ERROR, "The body is no JSON");
    }
    const bool isCall = envelope.is_object() && envelope["jsonrpc"] == "2.0" && envelope["method"].is_string() &&
                        (envelope["params"].is_array() || envelope["params"].is_null());
    if (!isCall) throw Refusal(Refusal::INVALID_REQUEST, "The body is no JSON-RPC 2.0 call");
    return envelope;
}

}  // namespace

Backend::Backend(const FilePath& databaseFile, int signUpsAnHour, std::size_t largestBody)
    : _db(
          databaseFile,
          [this](const std::function<void()>& copy) {
              const std::scoped_lock waiting(_comingIn);
              const std::scoped_lock between(_transacting);
              copy();
          },
          [this](const std::function<void()>& catchUp) {
              // The large stores wait while the copy catches up, the small calls going on, so that a copy leaves
              // nothing behind and the journal starts again with no turn that keeps every call out.
              _oneAtATime.keepToSmall();
              const std::unique_ptr<FairLock, decltype([](FairLock* lock) { lock->openToAll(); })> opened(&_oneAtATime);
              catchUp();
          }),
      _wrongTries(_db),
      _signUpsAnHour(signUpsAnHour),
      _largestBody(largestBody) {
    _db.execute(SCHEMA);
    _db.transaction([this] {
        const int taken = _db.value("PRAGMA user_version");
        for (const int step : std::views::iota(taken, static_cast<int>(std::size(MIGRATIONS)))) {
            _db.execute(MIGRATIONS[step]);
            _db.execute(fmt::format("PRAGMA user_version = {}", step + 1).c_str());
        }
        return true;
    });
}

HttpResponse Backend::refusalBeforeReading(int status, std::size_t headBytes) const {
    const auto refusal = [&] {
        const std::string head = platform::sizeText(headBytes);
        switch (status) {
            case Refusal::TOO_LARGE.status: return tooLarge(_largestBody);
            case 414:
                return Refusal({414, "URI too long", 414}, fmt::format("The target fills the {} of a head", head));
            case 415:
                return Refusal({415, "Unsupported media type", 415}, "A body is taken as sent, or in gzip or deflate");
            case 417: return Refusal({417, "Expectation failed", 417}, "The one expectation taken is 100-continue");
            case 431:
                return Refusal({431, "Request header fields too large", 431},
                               fmt::format("The head is larger than the {} that this server takes", head));
            case Refusal::INTERNAL_ERROR.status: return Refusal(Refusal::INTERNAL_ERROR, "The server has failed");
            case 501: return Refusal({501, "Not implemented", 501}, "The one transfer coding taken is chunked");
            default: return Refusal({status, "Bad request", status}, "The request cannot be read as it came");
        }
    }();
    return jsonResponse(errorEnvelope(refusal), status);
}

HttpResponse Backend::answer(const HttpRequest& request, const std::string& address) {
    return *answerOrWait(request, address, Waiting{});
}

std::optional<HttpResponse> Backend::answerOrWait(const HttpRequest& request, const std::string& address,
                                                  const std::function<void()>& whenRoom) {
    return answerOrWait(request, address, Waiting{.whenRoom = whenRoom});
}

std::optional<HttpResponse> Backend::answerOrWait(const HttpRequest& request, const std::string& address,
                                                  const Waiting& waiting) {
    const auto [path, query] = splitAt(request.url, '?');
    Call call{_db, _wrongTries, _signUpsAnHour, request, address, request.sentAt};
    call.query = parseQuery(query);
    try {
        return path.starts_with("_jsonrpc/") ? answerJsonRpc(call, path, waiting) : answerRest(call, path, waiting);
    } catch (const Waits&) {
        return std::nullopt;
    }
}

bool Backend::waitsForRoom(const HttpRequest& request, const std::function<void()>& whenRoom) {
    std::string_view path = splitAt(request.url, '?').first;
    // A call's method is in its body.
    if (path.starts_with("_jsonrpc/") || !_db.canBeReadBeside()) return false;
    const Route* route = findRestRoute(request.url, request.method);
    return route && route->access == Access::WRITES && _db.whenRoomInJournal(whenRoom);
}

void Backend::forgetWaitingForRoom() {
    _oneAtATime.forgetParked();
    _db.forgetWhenRoomInJournal();
}

bool Backend::mayTakeTheLock(std::string_view url, std::string_view method) const {
    std::string_view path = splitAt(url, '?').first;
    const auto takes = [this](const Route& route) {
        return route.access == Access::WRITES || (route.access != Access::NOTHING && !_db.canBeReadBeside());
    };
    if (path.starts_with("_jsonrpc/")) {
        for (const Routes routes : routeTables()) {
            if (std::ranges::any_of(routes, [&](const Route& route) { return route.service == path && takes(route); }))
                return true;
        }
        return false;
    }
    const Route* route = findRestRoute(url, method);
    return route && takes(*route);
}

HttpResponse Backend::refusalOf(std::string_view url, const Refusal& refusal, Millis now) {
    if (!url.starts_with("_jsonrpc/")) return jsonResponse(errorEnvelope(refusal), refusal.kind.status);
    HttpResponse response = jsonResponse(errorEnvelope(refusal));
    response.headers.push_back({"x-zorvek-date", std::to_string(now)});
    return response;
}

HttpResponse Backend::answerJsonRpc(Call& call, std::string_view service, const Waiting& waiting) {
    Json id;
    HttpResponse response;
    try {
        Json envelope = readEnvelope(call.request, _largestBody);
        id = envelope["id"];
        call.params = std::move(envelope["params"]);
        const Json result = dispatch(call, service, envelope["method"].get<std::string>(), waiting);
        response = jsonResponse({{"jsonrpc", "2.0"}, {"id", id}, {"result", result}});
    } catch (const Refusal& refusal) {
        response = jsonResponse(errorEnvelope(refusal, id));
    }
    response.headers.push_back({"x-zorvek-date", std::to_string(call.now)});
    return response;
}

HttpResponse Backend::answerRest(Call& call, std::string_view path, const Waiting& waiting) try {
    checkSize(call.request, _largestBody);
    if (const std::size_t slash = path.rfind('/'); slash != path.npos && !findRoute(path, call.request.method)) {
        call.action = percentDecode(path.substr(slash + 1));
        path = path.substr(0, slash);
    }
    Json result = dispatch(call, path, call.request.method, waiting);
    if (!result.is_binary()) return jsonResponse(result);
    return {.headers = {{"Content-Type", "application/octet-stream"}}, .body = std::move(result.get_binary())};
} catch (const Refusal& refusal) {
    return jsonResponse(errorEnvelope(refusal), refusal.kind.status);
}

Json Backend::dispatch(Call& call, std::string_view service, std::string_view method, const Waiting& waiting) {
    const Route* route = findRoute(service, method, call.queryValue("type"));
    if (!route) throw Refusal(Refusal::METHOD_NOT_FOUND, "There is no such call");
    try {
        if (route->access == Access::NOTHING) return answerOnce(call, *route);
        if (route->access != Access::WRITES && _db.canBeReadBeside()) return read(call, *route);
        // Before its turn, which the journal's copy may wait for: on a slow disk the journal stays within its bound.
        // A caller that can be called back waits holding no worker, which the reads need meanwhile, and so it waits
        // for its turn too. One asked again with its turn has waited for room before. A small write of a phone (one
        // connection) that has used the database little goes on past the bound, up to a harder one: a crowd's
        // address, whose use halves while its writes wait, still holds its connections.
        std::optional<FairLock::Held> held;
        if (waiting.turn) {
            held.emplace(_oneAtATime, waiting.turn);
        } else {
            const Database::IsLight isLight = [&] {
                return call.request.body.size() <= LIGHT_BODY_BYTES && (!_holding || _holding(call.address) <= 1) &&
                       _oneAtATime.hasUsedLittle(call.address);
            };
            if (!waiting.whenRoom) {
                _db.awaitRoomInJournal(isLight);
            } else if (_db.whenRoomInJournal(waiting.whenRoom, isLight)) {
                throw Waits();
            }
            if (!waiting.whenTurn) {
                held.emplace(_oneAtATime, call.address);
            } else if (_oneAtATime.lockOrPark(call.address, waiting.whenTurn)) {
                held.emplace(_oneAtATime, std::adopt_lock);
            } else {
                throw Waits();
            }
        }
        const FairLock::Held& lock = *held;
        std::unique_lock comingIn(_comingIn);
        const std::scoped_lock transacting(_transacting);
        comingIn.unlock();
        // The journal's copy may have kept it out until now; charged for that, a player's record read behind it
        // would count as a large turn and wait behind the crowd's stores for its next few calls.
        lock.usesFromNow();
        // The call's own transaction alone tells whether something of it was kept: what is written after it (the
        // wrong tries) throws nothing.
        Json result;
        const std::int64_t changed = _db.changes();
        try {
            result = _db.transaction([&] { return answerOnce(call, *route); });
            // A commit that starts the journal again may sync its head first, or wait for the copy's sync of the old
            // head's clearing, a tenth of a second or more beside a crowd's writes: that wait is the journal's. Charged
            // for it, a player's store that came first after the journal's turn would count as a large one for its next
            // few calls, and wait behind the crowd's stores.
            if (_db.changes() != changed && _db.hasStartedJournalAgain()) lock.usesFromNow();
        } catch (...) {
            _wrongTries.store(call.now);
            throw;
        }
        // A call that only reads is answered on a full disk too: only one whose writes were kept ends it.
        if (_db.changes() != changed) _diskFull.end("the disk has room again: the calls that write are kept");
        _wrongTries.store(call.now);
        return result;
    } catch (const Refusal&) {
        throw;
    } catch (const DiskFull& error) {
        _diskFull.error(fmt::format("the calls that write are refused: {}", error.what()), call.now);
        throw Refusal::diskFull();
    } catch (const std::exception& error) {
        _failures.error(fmt::format("{} {}: {}", service, method, error.what()), call.now);
        throw Refusal(Refusal::INTERNAL_ERROR, "The server has failed");
    }
}

Json Backend::read(const Call& call, const Route& route) {
    std::counting_semaphore<>* room = nullptr;
    if (route.access == Access::READS_A_BLOCK) {
        room = _holding && _holding(call.address) <= 1 ? &_loneReadRoom : &_readRoom;
        room->acquire();
    }
    const std::unique_ptr<std::counting_semaphore<>, decltype([](auto* taken) { taken->release(); })> held(room);
    Database* reader = nullptr;
    {
        const std::scoped_lock locked(_readersLock);
        if (!_readers.empty()) {
            reader = _readers.back().release();
            _readers.pop_back();
        }
    }
    if (!reader) reader = new Database(_db.file(), Database::ForReading{});
    const auto giveBack = [this](Database* taken) {
        const std::scoped_lock locked(_readersLock);
        _readers.emplace_back(taken);
    };
    const std::unique_ptr<Database, decltype(giveBack)> taken(reader, giveBack);
    Call reading = call.on(*taken);
    return taken->reading([&] { return answerOnce(reading, route); });
}

void embed(const std::string& baseUrl) {
    // The first request opens the database, so that no frame waits for it.
    const auto backend = std::make_shared<std::optional<Backend>>();
    const FilePath file = Files::dataDirectory() / "server" / "platform.db";
    HttpClient::current().serve(baseUrl, [=](HttpRequest request) {
        if (!*backend) backend->emplace(file);
        request.url.erase(0, baseUrl.size());
        return (*backend)->answer(request);
    });
}

}  // namespace server
