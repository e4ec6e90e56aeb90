#pragma once

#include <mutex>
#include <semaphore>

#include "server/Call.h"
#include "server/FairLock.h"
#include "server/Refusal.h"
#include "server/ThrottledLog.h"
#include "server/services/Accounts.h"

namespace server {

/// Answers the platform's requests from one database, whichever way they have come. Safe from any thread.
class Backend {
public:
    /// The largest body of a request that it takes unless told otherwise: a stored block is at most this long.
    static constexpr std::size_t MAX_BODY_BYTES = 4 << 20;
    /// A write whose body is at most this long is small (a record, a login): past the journal's bound it goes on where
    /// its address holds one connection and has used the database little lately (`Database::LIGHT_HELD_AT_PAGES`).
    static constexpr std::size_t LIGHT_BODY_BYTES = 64 << 10;

    /// A network address may make `signUpsAnHour` new logins in an hour; a body past `largestBody` is refused.
    explicit Backend(const FilePath& databaseFile, int signUpsAnHour = SIGN_UPS_AN_HOUR,
                     std::size_t largestBody = MAX_BODY_BYTES);

    std::size_t largestBody() const { return _largestBody; }

    /// The answer that a request for `url` (what follows the base URL), sent at `now`, gets when it is refused
    /// before any handler has seen it: as a handler's refusal would come.
    static HttpResponse refusalOf(std::string_view url, const Refusal& refusal, Millis now);

    /// What a request that is refused before it has been read whole is told, with its `status`: as a REST refusal is,
    /// with its message. A head may hold `headBytes`.
    HttpResponse refusalBeforeReading(int status, std::size_t headBytes) const;

    /// The request's `url` is what follows the base URL, and its `sentAt` is the time; `address` is its caller's. Each
    /// request is one transaction; the database takes them in turn by the fair share of their addresses.
    HttpResponse answer(const HttpRequest& request, const std::string& address = "");
    /// As `answer`, but a call that may write while the database's journal waits for a slow disk is not answered:
    /// `whenRoom` is called once the journal has room (on another thread), to ask again, and none is returned.
    std::optional<HttpResponse> answerOrWait(const HttpRequest& request, const std::string& address,
                                             const std::function<void()>& whenRoom);
    /// How a call that waits holding no worker is asked again: once the journal has room, or once its turn at the
    /// database's lock is given, which it then holds.
    struct Waiting {
        std::function<void()> whenRoom;
        FairLock::Tell whenTurn;
        /// The turn given to a call asked again so, to be taken as it goes on (`whenTurn`'s): at once, as every other
        /// call that may write waits for it.
        FairLock::Given turn;
    };
    /// As `answerOrWait`, and a call that must wait for its turn at the database's lock is not answered either where
    /// `waiting` can tell it: its turn is given, on another thread, to `whenTurn`, to ask again with it.
    std::optional<HttpResponse> answerOrWait(const HttpRequest& request, const std::string& address,
                                             const Waiting& waiting);
    /// Whether a request, its body not yet read, waits for room in the journal as `answerOrWait` would wait, and
    /// `whenRoom` is to be called once there is: where its head alone tells that it writes (a REST call's).
    bool waitsForRoom(const HttpRequest& request, const std::function<void()>& whenRoom);
    /// What was given to `answerOrWait` and `waitsForRoom` is not called from now on (a turn at the lock given to a
    /// call that waits so is handed on); returns once none is being called for room in the journal.
    void forgetWaitingForRoom();

    /// Whether the request for `url` (as `answer` takes it) with the HTTP `method` may take a turn at the database's
    /// lock, so that its worker may wait there: one that writes, or one that reads where reads cannot go beside the
    /// lock. A JSON-RPC call names its method in its body, so it may where any of its service's methods may.
    bool mayTakeTheLock(std::string_view url, std::string_view method) const;

    /// The requests that each address has in hand, as `inHand` tells: of addresses that have used the database alike,
    /// the one with fewer goes first, so that a lone caller goes before each address of a burst that has not been
    /// served yet. An empty one forgets it.
    void countInHand(FairShare::Asking inHand) { _oneAtATime.countAsking(std::move(inHand)); }
    /// The connections that each address holds, as `holding` tells: of addresses level so, the one with fewer goes
    /// first, so that a phone goes before the newcomers of a burst, ten connections each. Set before the first call,
    /// and forgotten with an empty one once the last has been answered.
    void countHolding(FairShare::Asking holding) {
        _holding = holding;
        _oneAtATime.countHolding(std::move(holding));
    }

    /// How the calls that may write have waited for room in the database's journal.
    Database::RoomWaits roomWaitsInJournal() const { return _db.roomWaits(); }

private:
    /// Thrown past every handler where a call waits for room in the journal or for its turn at the lock.
    struct Waits {};

    Json dispatch(Call& call, std::string_view service, std::string_view method, const Waiting& waiting);
    /// A call that only reads, on a connection of its own beside the one that writes: a crowd's large read that the
    /// disk keeps waiting (for the system's writing out of the same pages, a tenth of a second and more) keeps no
    /// other call out of the database.
    Json read(const Call& call, const Route& route);
    HttpResponse answerJsonRpc(Call& call, std::string_view service, const Waiting& waiting);
    HttpResponse answerRest(Call& call, std::string_view path, const Waiting& waiting);

    FairLock _oneAtATime;
    /// Held by the turn at `_oneAtATime` while its transactions run, and by the journal's copy where it must keep them
    /// out: the copy goes in as soon as the turn under way ends. It waits holding `_comingIn`, which a turn takes on
    /// its way in, so that a caller whose turns follow without a gap cannot take the lock again first.
    std::mutex _comingIn;
    std::mutex _transacting;
    Database _db;
    /// Reads of a block beside the lock at once: one that the disk keeps waiting leaves room for the others, and the
    /// blocks that they read (twice their size each while read, SQLite's copy and the answer's) stay near what the lock
    /// let through before, one at a time. One more is for addresses that hold one connection, a phone's, so that its
    /// record read waits for no crowd's blocks.
    static constexpr std::ptrdiff_t READS_AT_ONCE = 2;
    std::counting_semaphore<> _readRoom{READS_AT_ONCE};
    std::counting_semaphore<> _loneReadRoom{1};
    FairShare::Asking _holding;
    /// The connections that only read, free to be taken. They close before `_db`.
    std::mutex _readersLock;
    std::vector<std::unique_ptr<Database>> _readers;
    WrongTries _wrongTries;
    /// Each refused call would write its line: on a full disk, thousands a minute.
    ThrottledLog _diskFull;
    ThrottledLog _failures;
    int _signUpsAnHour;
    std::size_t _largestBody;
};

/// From now on the current run's requests to `baseUrl` are answered within the process, from its data directory.
void embed(const std::string& baseUrl);

}  // namespace server
