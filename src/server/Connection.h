#pragma once

#include <sys/ioctl.h>

#include <atomic>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/write.hpp>
#include <boost/beast/core/flat_buffer.hpp>
#include <boost/beast/core/read_size.hpp>
#include <boost/beast/http.hpp>
#include <chrono>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>

#include "platform/net/TcpCounts.h"
#include "server/ArrivingBody.h"
#include "server/RequestHead.h"
#include "server/Serving.h"
#include "server/TlsSocket.h"

/// The connections of `HttpServer`, each from its opening to its end.
namespace server::serving {

/// One client's connection, from its opening to its end. It lives for as long as one of its operations is under way:
/// a read or a write, its deadline, a handshake's step or a worker's answer. Its handlers run one at a time, on its
/// socket's strand.
template <class Stream>
class Connection final : public ConnectionLimits::Member, public std::enable_shared_from_this<Connection<Stream>> {
public:
    static constexpr bool IS_TLS = std::is_same_v<Stream, TlsSocket>;

    /// `isOnFirstCalls`: its socket is on the first calls' thread, which counts it among `Shared::onFirstCalls`.
    Connection(Shared& shared, Stream stream, std::string address, bool isOnFirstCalls = false)
        : Member(std::move(address)),
          _shared(shared),
          _stream(std::move(stream)),
          _buffer(MAX_HEAD_BYTES),
          _deadline(_stream.get_executor()),
          _isOnFirstCalls(isOnFirstCalls) {}
    ~Connection() override {
        if constexpr (IS_TLS) {
            if (_isInHandshake) _shared.handshaking.end(address(), FairShare::Clock::now());
            _shared.handshaking.left(address(), _isAnswered, _hadHandshake || _stream.hasBegun(),
                                     FairShare::Clock::now());
        }
        _shared.limits.leave(*this);
        if (_isOnFirstCalls) --_shared.onFirstCalls;
        if (_isKept) --_shared.keptOnFirstCalls;
    }

    void start() {
        if (!_shared.limits.hold(*this, held(0))) return;
        keepDeadline();
        if constexpr (IS_TLS) {
            _isInHandshake = true;
            _shared.handshaking.begin(address(), FairShare::Clock::now());
            awaitHandshake(tcp::socket::wait_read);
        } else {
            readRequest();
        }
    }

    /// From any thread.
    auto executor() {
        const std::scoped_lock homing(_homeLock);
        return _stream.get_executor();
    }

protected:
    /// The handler alone keeps the connection, so that it never ends here, with the limits locked. A handshake's
    /// state that nothing uses goes at once: its room has been counted as made, and the connection's thread may have
    /// thousands of others to see to before it comes to this one.
    void shut() override {
        if (auto self = this->weak_from_this().lock()) {
            letGoOfIdleTls();
            atHome(std::move(self), [](Connection& connection) { connection.close(); });
        }
    }

    bool hasArrived() const override {
        const int waiting = _awaited;
        int bytes = 0;
        return waiting >= 0 && ioctl(waiting, FIONREAD, &bytes) == 0 && bytes > 0;
    }

    std::uint64_t answerBytesAcknowledged() const override {
        const int answer = _answerSocket;
        if (answer < 0) return 0;
        const std::uint64_t acknowledged = platform::bytesAcknowledged(answer), from = _answerFrom;
        return acknowledged > from ? acknowledged - from : 0;
    }

    std::uint64_t bodyBytesReceived() const override {
        const int body = _bodySocket;
        if (body < 0) return 0;
        const std::uint64_t received = platform::bytesReceived(body), from = _bodyFrom;
        return received > from ? received - from : 0;
    }

private:
    auto& socket() { return _stream.lowest_layer(); }
    /// The socket as its thread carries it, whichever the stream.
    tcp::socket& ownSocket() {
        if constexpr (IS_TLS) {
            return _stream.lowest_layer();
        } else {
            return _stream;
        }
    }

    /// `step` on the connection's own thread, from any thread, wherever the connection has moved meanwhile. The
    /// handler alone keeps it: `self` goes with it.
    template <class Step>
    static void atHome(std::shared_ptr<Connection> self, Step step) {
        asio::any_io_executor executor;
        unsigned home = 0;
        {
            const std::scoped_lock homing(self->_homeLock);
            executor = self->_stream.get_executor();
            home = self->_home;
        }
        asio::post(executor, [self = std::move(self), home, step = std::move(step)]() mutable {
            if (home != self->_home) return atHome(std::move(self), std::move(step));
            step(*self);
        });
    }

    /// From its own handler, once answered and with nothing under way but its deadline: a connection on the first
    /// calls' thread stays there while it is its address's only one and few others stay (`KEPT_ON_FIRST_CALLS`), and
    /// takes its `next` step there; any other leaves for the event loop's threads.
    template <class Next>
    void stayOrLeaveFirstCalls(Next next) {
        if (_isOnFirstCalls && _shared.limits.connectionsOf(address()) == 1) {
            if (_isKept) return next();
            if (++_shared.keptOnFirstCalls <= KEPT_ON_FIRST_CALLS) {
                _isKept = true;
                return next();
            }
            --_shared.keptOnFirstCalls;
        }
        leaveFirstCalls(std::move(next));
    }

    /// From its own handler, with nothing under way but its deadline: the connection leaves the first calls' thread
    /// (if it is there) for the event loop's, and takes its `next` step there.
    template <class Next>
    void leaveFirstCalls(Next next) {
        if (!_isOnFirstCalls.exchange(false)) return next();
        --_shared.onFirstCalls;
        if (std::exchange(_isKept, false)) --_shared.keptOnFirstCalls;
        error_code failed;
        {
            const std::scoped_lock homing(_homeLock);
            ++_home;
            const asio::any_io_executor strand = asio::make_strand(_shared.io);
            tcp::socket& own = ownSocket();
            tcp::socket moved = movedTo(own, strand, failed);
            // The library of TLS reads and writes the socket itself, without waiting; what fails is in `failed`.
            if (IS_TLS && !failed) failed = moved.non_blocking(true, failed);
            own = std::move(moved);
            // Its wait ends, and the handler of one that had ended already finds that the connection has moved.
            _deadline = asio::steady_timer(strand);
        }
        if (failed) return close();
        keepDeadline();
        asio::post(executor(), [self = this->shared_from_this(), next] { next(); });
    }

    /// What the connection holds, besides `more`.
    std::size_t held(std::size_t more) const {
        if constexpr (IS_TLS) more += _stream.heldBytes();
        return _buffer.capacity() + more;
    }

    /// At once: what the client has not read of an answer goes too.
    void close() {
        _isEnding = true;
        _awaited = -1;
        _bodySocket = -1;
        _answerSocket = -1;
        _deadline.cancel();
        // A step that still waits for a handshaker lets go of the state of TLS now, rather than when its turn comes:
        // the handshakes of a crowd that are shut to make room would otherwise hold it, uncounted, as they wait.
        letGoOfIdleTls();
        // The socket stays until the step is done with it, as the connection's client waits meanwhile.
        if (_isHandshaking) return;
        error_code ignored;
        socket().set_option(asio::socket_base::linger(true, 0), ignored);
        socket().close(ignored);
    }

    /// `use` of the state of TLS, which holds it meanwhile. A connection shut meanwhile lets go of the state once it is
    /// done. `use` never asks the limits, which may shut this connection and so come to its lock.
    template <class Use>
    auto useTls(Use use) {
        std::unique_lock using_(_tlsLock);
        auto result = use();
        if (this->isShut()) letGoOfTls();
        using_.unlock();
        // Shut after the look above, it found the state in use.
        if (this->isShut()) letGoOfIdleTls();
        return result;
    }

    /// From any thread but one in `useTls`.
    void letGoOfIdleTls() {
        if constexpr (IS_TLS) {
            const std::unique_lock using_(_tlsLock, std::try_to_lock);
            if (using_) letGoOfTls();
        }
    }

    /// With `_tlsLock` held.
    void letGoOfTls() {
        if (!_isTlsLettable || _isTlsLetGo) return;
        _isTlsLetGo = true;
        _hadHandshake = _stream.hasBegun();
        _stream.letGo();
    }

    /// A connection that has waited that long for its client is shut, whether it has not sent its request or not read
    /// its answer; it waits from its opening or its last answer, and what its client sends of a body or takes of an
    /// answer moves that on. A head has the time from then to come whole, however it dribbles.
    void keepDeadline() {
        _deadline.expires_at(_waitsForClient + _shared.deadline);
        _deadline.async_wait([self = this->shared_from_this(), home = _home.load()](error_code error) {
            if (!error && home == self->_home) self->onDeadline();
        });
    }

    /// What the client has taken of the answer since the last look counts as well as what it sends: an answer that the
    /// socket has taken in whole still goes to the client only as fast as the client reads it.
    void onDeadline() {
        // One that came round as the request was taken whole: nothing is waited for while a worker answers.
        if (_isEnding || _isBeingAnswered) return;
        const std::uint64_t acknowledged = platform::bytesAcknowledged(socket().native_handle());
        if (acknowledged > _acknowledged) moved(acknowledged - std::exchange(_acknowledged, acknowledged));
        if (ConnectionLimits::Clock::now() >= _waitsForClient + _shared.deadline) return close();
        keepDeadline();
    }

    /// Bytes of a body or an answer have gone: the client was not waited for meanwhile, at `ConnectionLimits::FLOOR`.
    void moved(std::uint64_t bytes) {
        _waitsForClient =
            ConnectionLimits::movedOn(_waitsForClient, static_cast<std::size_t>(bytes), ConnectionLimits::Clock::now());
    }

    /// What is left of a handshake, by what its next step costs the server.
    enum class Left {
        /// The client's hello: the keys' arithmetic and the signature.
        ARITHMETIC,
        /// The rest, once the hello has been answered, such as a TLS 1.2 client's key exchange.
        LITTLE,
        /// The client's Finished alone.
        FINISHED,
    };

    /// A step waits for the client's part of the handshake, and then for a handshaker, but for the client's Finished
    /// in its address's lone handshake, which the connection's thread takes.
    void awaitHandshake(tcp::socket::wait_type wanted) {
        socket().async_wait(wanted, [self = this->shared_from_this()](error_code error) {
            if (error || self->_isEnding) return self->close();
            const std::optional<Left> left = self->useTls([&]() -> std::optional<Left> {
                if (self->_isTlsLetGo) return std::nullopt;
                if (self->_stream.awaitsOnlyFinished()) return Left::FINISHED;
                return self->_stream.hasAnsweredHello() ? Left::LITTLE : Left::ARITHMETIC;
            });
            // Shut while it waited for its client.
            if (!left) return self->close();
            self->_isHandshaking = true;
            self->_shared.limits.beginServersTurn(*self);
            // A phone's Finished takes less than the way to a handshaker and back, which a crowd's handshakes
            // lengthen: some 0.2 ms, its session tickets with it. A crowd's go to the handshakers below the server's
            // priority, rather than by the thousand before the answers on this thread.
            if (*left == Left::FINISHED && self->_shared.handshaking.isLone(self->address(), FairShare::Clock::now()))
                return self->onHandshake(self->takeStep());
            // An address's use of the handshakers is shared among its callers as they stand now; of addresses that
            // have not been served, the one with fewer handshakes goes first. A handshake goes on before those that
            // begin once the server has answered the client's hello, a crowd's Finished too, and not before: a hello
            // sent in pieces, or said again with another key, would have its costly step go before every other. Taken
            // for one that begins, a crowd's Finished waited as its hello had, behind every later hello.
            const bool carriesOn = *left != Left::ARITHMETIC;
            const auto callers = self->_shared.handshaking.callers(self->address(), FairShare::Clock::now());
            const std::size_t handshakes = self->_shared.handshaking.handshakesOf(self->address());
            self->_shared.handshakes.post(
                self->address(), [self] { return self->takeHandshakeStep(); }, handshakes, carriesOn, callers);
        });
        if (wanted == tcp::socket::wait_read) _stream.wakeOnWholeRecord();
    }

    /// On a handshaker.
    std::size_t takeHandshakeStep() {
        using Step = TlsSocket::Step;
        // The state that the client's first whole record makes counts before it is made, so that the room for it is
        // made first: made by the thousand and counted only once the connection's thread came to them, they took the
        // server past its bound as a crowd landed.
        const std::optional<std::size_t> beginning = useTls([&] {
            return _stream.hasBegun() || _isTlsLetGo ? std::nullopt : std::optional(held(TLS_HANDSHAKE_BYTES));
        });
        const bool hasRoom = !beginning || _shared.limits.hold(*this, *beginning);
        const Step step = hasRoom ? takeStep() : Step::FAILED;
        asio::post(executor(), [self = this->shared_from_this(), step] { self->onHandshake(step); });
        return 0;
    }

    /// As far as what has arrived lets the handshake go, on whichever thread has it.
    TlsSocket::Step takeStep() {
        using Step = TlsSocket::Step;
        return useTls([&] {
            // Shut while it waited, it has let go of its TLS already.
            if (_isEnding || _isTlsLetGo) return Step::FAILED;
            const Step made = _stream.handshake();
            // From now on the state is the connection's thread's alone.
            if (made == Step::DONE) _isTlsLettable = false;
            return made;
        });
    }

    void onHandshake(TlsSocket::Step step) {
        _isHandshaking = false;
        _shared.limits.endServersTurn(*this,
                                      step == TlsSocket::Step::WANTS_READ || step == TlsSocket::Step::WANTS_WRITE);
        if (_isEnding) return close();
        // The handshake's state counts from its first whole record on, and those that wait longest make room for it.
        if (!_shared.limits.hold(*this, useTls([&] { return held(0); }))) return;
        switch (step) {
            case TlsSocket::Step::DONE:
                _isInHandshake = false;
                _shared.handshaking.end(address(), FairShare::Clock::now());
                return readRequest();
            case TlsSocket::Step::WANTS_READ: return awaitHandshake(tcp::socket::wait_read);
            case TlsSocket::Step::WANTS_WRITE: return awaitHandshake(tcp::socket::wait_write);
            case TlsSocket::Step::ENDED:
            case TlsSocket::Step::FAILED: return close();
        }
    }

    // Reading a request and handing it to a worker, in ConnectionRequest.h.

    void readRequest();

    /// The head comes whole before the parser is given it, its lines read as they come.
    void readHead();

    /// Its request's first bytes have been read: it no longer waits idle for its client.
    void beginRequest();

    void readSome();
    void onRead(error_code error, std::size_t size);

    /// Before anything of the body is read: refused at once, or read after a 100 where the client waits for one.
    void takeHead();
    /// After a 100 where the client waits for one.
    void readBody(bool awaitsContinue);

    void answer();

    /// Gives a worker the request to answer, and again once the database's journal has room where it waits for it, or
    /// with its `turn` at the database's lock once that is given, before any other.
    void postAnswer(HttpRequest request, std::shared_ptr<Spool::Body> body, std::string encoding,
                    FairLock::Given turn = {});

    /// From a worker, which never waits for the limits: where the count calls for room, the connection's thread makes
    /// it.
    void count(std::size_t bytes);

    // Writing the answer, in ConnectionAnswer.h.

    /// `answer` with `body` in place of its own; `isLast`: the connection ends after it. `keptFor`: the target of a
    /// large answer that the spool had no room for.
    void reply(HttpResponse answer, Spool::Body body, bool isLast, const std::optional<std::string>& keptFor);

    /// `_response` as `answer` gives it, with `body` in place of its own, for this connection.
    void compose(HttpResponse answer, Spool::Body body);

    /// Of a body that the spool had no room for, `why`: what it had put on disk has gone.
    void refuseForNoRoom(const Refusal& why);

    /// The connection ends after the answer.
    void refuse(http::status status);
    void refuse(HttpResponse answer);

    void send();

    /// What its answer holds: its body in memory, or of one on disk the piece that goes.
    std::size_t answerHeld();

    /// A piece at a time, so that the limits see an answer that its client reads as one that is not waiting. Of a body
    /// on disk each piece is read as large as the socket has room for, and while it has none the connection waits for
    /// it holding no piece: a slow reader costs its socket (and its TLS), not a piece of its answer as well. Once the
    /// socket has been waited for, a piece of `LEAST_PIECE` at least goes, so that a socket that the system calls
    /// writable is never waited for again and again.
    void sendSome(bool hasWaited = false);

    /// After the last answer, which the client reads to its end: TLS says so first.
    void end();

    Shared& _shared;
    Stream _stream;
    boost::beast::flat_buffer _buffer;
    HeadLines _headLines;
    /// From its request's whole head to the next request: an idle connection holds neither.
    std::unique_ptr<RequestParser> _parser;
    Response _response;
    /// While the answer is being sent.
    std::unique_ptr<http::response_serializer<Response::body_type>> _serializer;
    /// Of the answer's body, what has gone to the socket.
    std::size_t _bodySent = 0;
    bool _isKeptAlive = true;
    bool _isHeadChecked = false;
    /// Its buffer was given room for the whole of a short body.
    bool _hasBodyRoom = false;
    bool _isHead = false;
    /// From its request's taking to its answer, while a worker has it.
    bool _isBeingAnswered = false;
    unsigned _version = 11;
    /// While a handshaker has the socket.
    bool _isHandshaking = false;
    /// Held by whatever uses the state of TLS while the handshake goes on: a step of it, or the connection's thread.
    /// In between, as the connection waits for its client or for a handshaker, a thread that shuts it lets go of the
    /// state at once.
    std::mutex _tlsLock;
    /// Until the handshake is done; after, the state is the connection's thread's alone.
    bool _isTlsLettable = IS_TLS;
    /// Nothing may begin the state again.
    bool _isTlsLetGo = false;
    /// Its handshake had begun when it was let go.
    bool _hadHandshake = false;
    /// From its opening to the end of its handshake, as `Handshaking` counts it.
    bool _isInHandshake = false;
    /// From its first answer on, as `Handshaking` counts its players.
    bool _isAnswered = false;
    /// Read by the handshakers too.
    std::atomic<bool> _isEnding = false;
    /// Its socket, while it waits for its next request and has read nothing of it; -1 otherwise. Read by the thread
    /// that makes room, which looks whether that request has come.
    std::atomic<int> _awaited = -1;
    /// Its socket while its request's body comes, and what the socket had received before it; read by the thread that
    /// makes room.
    std::atomic<int> _bodySocket = -1;
    std::atomic<std::uint64_t> _bodyFrom = 0;
    /// What its last call took of a worker.
    const FairPool::LastTook _lastTook = FairPool::newCaller();
    /// Its socket from an answer until its next request (the answer's end may lie in the socket and on the link for
    /// seconds after its last write), and what the socket's client had acknowledged before it; read by the thread that
    /// makes room.
    std::atomic<int> _answerSocket = -1;
    std::atomic<std::uint64_t> _answerFrom = 0;
    asio::steady_timer _deadline;
    /// While the first calls' thread carries it.
    std::atomic<bool> _isOnFirstCalls;
    /// Kept there once answered, on its own thread alone (`Shared::keptOnFirstCalls`).
    bool _isKept = false;
    /// Held by what reads its executor off its own thread, and as it moves to another; `_home` counts its moves.
    std::mutex _homeLock;
    std::atomic<unsigned> _home = 0;
    /// When it began to wait for its client, as its deadline counts: its opening or its last answer, moved on by what
    /// the client has sent and taken since.
    ConnectionLimits::Clock::time_point _waitsForClient = ConnectionLimits::Clock::now();
    /// What the client had acknowledged of the answers at the last look.
    std::uint64_t _acknowledged = 0;
};

}  // namespace server::serving

#include "server/ConnectionAnswer.h"
#include "server/ConnectionRequest.h"
