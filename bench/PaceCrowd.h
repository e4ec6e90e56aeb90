#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <random>
#include <string>
#include <vector>

#include "ServerCrowds.h"

namespace server {

/// Transfers at a slow phone's pace from `addresses` that start again on a new connection once cut or done.
/// - Plain or over TLS; a crowd that never stalls and so is never cut for time.
/// - An uploader posts 4 MB a piece at a time; a reader sends its request for a large block (one for all, or one of
///   its own) and takes the answer a piece at a time through a receive buffer of a second's worth.
/// - An uploader that gives up (`givesUp`) leaves after a random part of its body and at once starts again.
/// - Uploaders that end together store as their address's player (`players`): they begin at once, send their first
///   `LEAD_BYTES` in pieces `LEAD_TIMES` as large and the rest at the pace, and each waits for its answer; 1,000 such
///   bodies become whole within a piece's time of each other.
/// - The crowd is shared among several threads, each with its own transfers (and its own TLS).
class PaceCrowd : public Crowd {
public:
    static constexpr std::size_t BODY = 4 << 20;
    static constexpr std::size_t PACE = 16 << 10;
    static constexpr int THREADS = 4;
    /// Of the bodies that end together, what goes before the pace, and how many times faster: at 16 kB/s, 48 s and then
    /// 64 s at the pace, in place of 256 s.
    static constexpr std::size_t LEAD_BYTES = 3 << 20;
    static constexpr std::size_t LEAD_TIMES = 4;

    /// How the answers of the uploads that end together ended, each once its body had gone whole.
    struct Answers {
        int answered = 0, refused = 0, cut = 0;
        /// From the body's last byte to the answer's end, or to its cut.
        double slowestSeconds = 0;
    };

    /// Uploaders at `pace`; readers of `asking` instead when it is given.
    PaceCrowd(int port, bool isTls, int connections, int addresses, std::size_t pace = PACE, std::string asking = {},
              bool givesUp = false, std::vector<std::string> players = {})
        : PaceCrowd(port, isTls, connections, addresses, pace,
                    asking.empty() ? std::vector<std::string>() : std::vector<std::string>{std::move(asking)}, BODY,
                    givesUp, std::move(players)) {}
    /// Readers at the pace, one of each of `askings`, each of an answer of `reads` bytes.
    PaceCrowd(int port, bool isTls, int addresses, std::vector<std::string> askings, std::size_t reads)
        : PaceCrowd(port, isTls, static_cast<int>(askings.size()), addresses, PACE, std::move(askings), reads, false,
                    {}) {}
    ~PaceCrowd() {
        stop();
        for (std::thread& part : _parts) part.join();
        for (Member& member : _members) closeTlsMember(member);
    }
    PaceCrowd(const PaceCrowd&) = delete;
    PaceCrowd& operator=(const PaceCrowd&) = delete;

    /// When the bodies of the uploads that end together go whole, but for those cut on their way.
    std::chrono::steady_clock::time_point bodiesEnd() const {
        const double lead = static_cast<double>(LEAD_BYTES) / static_cast<double>(LEAD_TIMES * _pace);
        const double rest = static_cast<double>(BODY - LEAD_BYTES) / static_cast<double>(_pace);
        return _began + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(lead + rest));
    }
    Answers answers() const {
        const std::scoped_lock locked(_answersLock);
        return _answers;
    }

private:
    /// A piece of the body or the answer, moved each `_every`.
    static constexpr std::size_t PIECE = 1 << 10;

    struct Member {
        int socket = -1;
        SSL* tls = nullptr;
        bool isOpen = false;
        /// Of the request, head and body.
        std::size_t sent = 0;
        /// Of the answer.
        std::size_t taken = 0;
        /// Of the body, where an uploader leaves of its own accord.
        std::size_t leavesAt = BODY;
        /// Which of the askings it sends, as a reader.
        std::size_t asking = 0;
        std::chrono::steady_clock::time_point next;
        /// Of an upload that ends together: when its body went whole, what has come of its answer, and its end.
        std::chrono::steady_clock::time_point bodyEnded;
        std::string answer;
        bool isDone = false;
        /// Its player's, as a line of its request's head, when it has one.
        std::string authorization;
    };

    bool isReader() const { return !_askings.empty(); }

    void open(Member& member, SSL_CTX* context, std::size_t made, std::mt19937& draw) const {
        if (isReader()) member.asking = made % _askings.size();
        member.leavesAt = _givesUp ? std::uniform_int_distribution<std::size_t>(0, BODY - 1)(draw) : BODY;
        const std::string address = crowdAddress(static_cast<int>(made), _addresses);
        if (_endsTogether)
            member.authorization = fmt::format("Authorization: OAuth {}\r\n", _players[made % _players.size()]);
        if (_isTls) {
            connectTlsMember(member, _port, address, context);
            // A piece that the socket could not take goes again from wherever it then lies, in part if need be.
            if (member.tls)
                SSL_set_mode(member.tls, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_ENABLE_PARTIAL_WRITE);
        } else {
            member.socket = connectFrom(_port, address);
            member.isOpen = member.socket >= 0;
        }
        if (isReader() && member.socket >= 0) {
            // A second's worth on its way, as a phone's link holds; the rest waits at the server.
            const int buffer = static_cast<int>(_pace);
            setsockopt(member.socket, SOL_SOCKET, SO_RCVBUF, &buffer, sizeof buffer);
        }
        // The members start spread over a piece's time, as a crowd's would.
        member.next = std::chrono::steady_clock::now() + _every * static_cast<int>(made % 16) / 16;
    }

    /// Sends what is due of the member's request and takes what is due of its answer; false once the server has cut
    /// it or the transfer is done.
    bool carryOn(Member& member) {
        const std::string head =
            isReader() ? _askings[member.asking]
                       : fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n{}\r\n", BODY,
                                     member.authorization);
        const std::size_t request = head.size() + (isReader() ? 0 : BODY);
        static const std::string body(LEAD_TIMES * PIECE, 'u');
        const auto now = std::chrono::steady_clock::now();
        while (member.sent < request && member.next <= now) {
            const bool isHead = member.sent < head.size();
            const bool isLead = _endsTogether && member.sent < head.size() + LEAD_BYTES;
            const std::size_t piece =
                isLead ? std::min(LEAD_TIMES * PIECE, head.size() + LEAD_BYTES - member.sent) : PIECE;
            const std::size_t size = isHead ? head.size() - member.sent : std::min(piece, request - member.sent);
            const char* bytes = isHead ? head.data() + member.sent : body.data();
            const long sent = member.tls ? SSL_write(member.tls, bytes, static_cast<int>(size))
                                         : ::send(member.socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            // The server is not reading: the piece goes at the next look.
            if (sent <= 0)
                return member.tls ? SSL_get_error(member.tls, static_cast<int>(sent)) == SSL_ERROR_WANT_WRITE
                                  : errno == EAGAIN;
            member.sent += static_cast<std::size_t>(sent);
            if (!isHead) _moved += static_cast<std::uint64_t>(sent);
            if (member.sent >= request) {
                member.bodyEnded = now;
                return isReader() || _endsTogether;
            }
            if (member.sent >= head.size() + member.leavesAt) return false;
            if (!isHead) member.next += _every;
        }
        if (_endsTogether && member.sent >= request) return takeAnswer(member);
        while (isReader() && member.sent >= request && member.next <= now) {
            char bytes[PIECE];
            const long got = member.tls ? SSL_read(member.tls, bytes, sizeof bytes)
                                        : ::recv(member.socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got == 0) return false;
            if (got < 0)
                return member.tls ? SSL_get_error(member.tls, static_cast<int>(got)) == SSL_ERROR_WANT_READ
                                  : errno == EAGAIN;
            member.taken += static_cast<std::size_t>(got);
            _moved += static_cast<std::uint64_t>(got);
            member.next += _every;
        }
        return true;
    }

    /// Takes what has come of an upload's answer; false once it has come whole or the server has ended it, counted.
    bool takeAnswer(Member& member) {
        std::size_t headEnd = std::string::npos;
        const auto isWhole = [&] {
            if ((headEnd = member.answer.find("\r\n\r\n")) == std::string::npos) return false;
            const std::size_t field = member.answer.find("Content-Length: ");
            return field < headEnd &&
                   member.answer.size() >= headEnd + 4 + std::stoul(member.answer.substr(field + 16));
        };
        while (!isWhole()) {
            char bytes[PIECE];
            const long got = member.tls ? SSL_read(member.tls, bytes, sizeof bytes)
                                        : ::recv(member.socket, bytes, sizeof bytes, MSG_DONTWAIT);
            if (got > 0) {
                member.answer.append(bytes, static_cast<std::size_t>(got));
                continue;
            }
            const bool waits =
                got < 0 && (member.tls ? SSL_get_error(member.tls, static_cast<int>(got)) == SSL_ERROR_WANT_READ
                                       : errno == EAGAIN);
            if (waits) return true;
            break;
        }
        const std::scoped_lock locked(_answersLock);
        ++(!isWhole()                                   ? _answers.cut
           : member.answer.starts_with("HTTP/1.1 200 ") ? _answers.answered
                                                        : _answers.refused);
        _answers.slowestSeconds =
            std::max(_answers.slowestSeconds,
                     std::chrono::duration<double>(std::chrono::steady_clock::now() - member.bodyEnded).count());
        member.isDone = true;
        return false;
    }

    /// The `part`th share of the transfers, from their opening.
    void run(int part) {
        const TlsClient client;
        std::mt19937 draw(part);
        const std::size_t first = _members.size() * part / THREADS, end = _members.size() * (part + 1) / THREADS;
        for (std::size_t made = first; made < end; ++made) open(_members[made], client.context(), made, draw);
        std::vector<pollfd> waiting(end - first);
        int held = 0;
        while (!_isEnding) {
            for (std::size_t made = first; made < end; ++made) {
                const Member& member = _members[made];
                // A reader looks at its socket each piece's time, not whenever bytes come.
                const short events = !member.isOpen ? POLLIN : isReader() ? 0 : POLLRDHUP;
                waiting[made - first] = {.fd = member.isDone ? -1 : member.socket, .events = events};
            }
            poll(waiting.data(), waiting.size(), 5);
            int nowHeld = 0;
            for (std::size_t made = first; made < end; ++made) {
                Member& member = _members[made];
                if (member.isDone) continue;
                const short events = waiting[made - first].revents;
                bool isGone = member.socket < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
                // A reader learns of its end from its reads, after what came before it, as does an upload that waits
                // for its answer.
                const bool readsItsEnd =
                    isReader() || (_endsTogether && member.bodyEnded != std::chrono::steady_clock::time_point());
                if (readsItsEnd && member.isOpen && member.socket >= 0) isGone = false;
                if (!isGone && !member.isOpen && events != 0) {
                    const int result = SSL_do_handshake(member.tls);
                    member.isOpen = result == 1;
                    const int error = SSL_get_error(member.tls, result);
                    isGone = !member.isOpen && error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
                }
                if (!isGone && member.isOpen) isGone = !carryOn(member);
                if (isGone && member.isDone) {
                    // An upload that ended together, answered or not, is not made again.
                    closeTlsMember(member);
                    member.isDone = true;
                } else if (isGone) {
                    // Cut, done or given up: a new connection begins again.
                    if (isReader() ? member.taken < _reads : member.sent < member.leavesAt) ++_reopened;
                    closeTlsMember(member);
                    open(member, client.context(), made, draw);
                }
                nowHeld += member.isOpen;
            }
            _held += nowHeld - held;
            held = nowHeld;
        }
    }

    PaceCrowd(int port, bool isTls, int connections, int addresses, std::size_t pace, std::vector<std::string> askings,
              std::size_t reads, bool givesUp, std::vector<std::string> players)
        : _port(port),
          _isTls(isTls),
          _addresses(addresses),
          _every(std::chrono::microseconds(1'000'000 * PIECE / pace)),
          _pace(pace),
          _askings(std::move(askings)),
          _reads(reads),
          _givesUp(givesUp),
          _players(std::move(players)),
          _endsTogether(!_players.empty()),
          _members(connections) {
        // The server ends each answer, so that a reader knows where it ends.
        for (std::string& asking : _askings) asking.insert(asking.size() - 2, "Connection: close\r\n");
        for (int part = 1; part < THREADS; ++part) _parts.emplace_back([this, part] { run(part); });
        _thread = std::thread([this] { run(0); });
    }

    int _port;
    bool _isTls;
    int _addresses;
    std::chrono::microseconds _every;
    std::size_t _pace;
    std::vector<std::string> _askings;
    /// How long a reader's answer is.
    std::size_t _reads;
    bool _givesUp;
    std::vector<std::string> _players;
    bool _endsTogether;
    std::chrono::steady_clock::time_point _began = std::chrono::steady_clock::now();
    std::vector<Member> _members;
    mutable std::mutex _answersLock;
    Answers _answers;
    std::vector<std::thread> _parts;
};

/// A crowd that comes all at once `after` its making, while the callers are under way; counted from then.
class LateCrowd : public Crowd {
public:
    LateCrowd(std::function<std::shared_ptr<Crowd>()> make, std::chrono::steady_clock::duration after) {
        _thread = std::thread([this, make = std::move(make), comes = std::chrono::steady_clock::now() + after] {
            while (!_isEnding && std::chrono::steady_clock::now() < comes) std::this_thread::sleep_for(20ms);
            if (_isEnding) return;
            _crowd = make();
            while (!_isEnding) {
                _held = _crowd->held();
                _reopened = _crowd->reopened();
                _moved = _crowd->moved();
                std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~LateCrowd() { stop(); }
    LateCrowd(const LateCrowd&) = delete;
    LateCrowd& operator=(const LateCrowd&) = delete;

private:
    std::shared_ptr<Crowd> _crowd;
};

/// Several crowds at once, counted together.
class MixedCrowd : public Crowd {
public:
    explicit MixedCrowd(std::vector<std::shared_ptr<Crowd>> crowds) : _crowds(std::move(crowds)) {
        _thread = std::thread([this] {
            while (!_isEnding) {
                int held = 0, reopened = 0;
                std::uint64_t moved = 0;
                for (const auto& crowd : _crowds)
                    held += crowd->held(), reopened += crowd->reopened(), moved += crowd->moved();
                _held = held;
                _reopened = reopened;
                _moved = moved;
                std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~MixedCrowd() { stop(); }
    MixedCrowd(const MixedCrowd&) = delete;
    MixedCrowd& operator=(const MixedCrowd&) = delete;

private:
    std::vector<std::shared_ptr<Crowd>> _crowds;
};

}  // namespace server
