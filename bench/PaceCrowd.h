#pragma once

#include "ServerCrowds.h"

namespace server {

/// Uploads that each post a block of 4 MB at a slow phone's pace, 16 kB/s, plain or over TLS, from `addresses`, and
/// post it again on a new connection once cut or answered: a crowd that never stalls and so is never cut for time.
/// The crowd is shared among several threads, each with its own uploads (and its own TLS).
class PaceCrowd : public Crowd {
public:
    static constexpr std::size_t BODY = 4 << 20;
    static constexpr std::size_t PACE = 16 << 10;
    static constexpr int THREADS = 4;

    PaceCrowd(int port, bool isTls, int connections, int addresses)
        : _port(port), _isTls(isTls), _addresses(addresses), _members(connections) {
        for (int part = 1; part < THREADS; ++part) _parts.emplace_back([this, part] { run(part); });
        _thread = std::thread([this] { run(0); });
    }
    ~PaceCrowd() {
        stop();
        for (std::thread& part : _parts) part.join();
        for (Member& member : _members) closeTlsMember(member);
    }
    PaceCrowd(const PaceCrowd&) = delete;
    PaceCrowd& operator=(const PaceCrowd&) = delete;

private:
    /// A piece of the body, sent each `PIECE / PACE` of a second.
    static constexpr std::size_t PIECE = 1 << 10;
    static constexpr auto EVERY = std::chrono::microseconds(1'000'000 * PIECE / PACE);

    struct Member {
        int socket = -1;
        SSL* tls = nullptr;
        bool isOpen = false;
        /// Of the head and the body.
        std::size_t sent = 0;
        std::chrono::steady_clock::time_point next;
    };

    void open(Member& member, SSL_CTX* context, std::size_t made) const {
        const std::string address = crowdAddress(static_cast<int>(made), _addresses);
        if (_isTls) {
            connectTlsMember(member, _port, address, context);
            // A piece that the socket could not take goes again from wherever it then lies, in part if need be.
            if (member.tls)
                SSL_set_mode(member.tls, SSL_MODE_ACCEPT_MOVING_WRITE_BUFFER | SSL_MODE_ENABLE_PARTIAL_WRITE);
        } else {
            member.socket = connectFrom(_port, address);
            member.isOpen = member.socket >= 0;
        }
        // The members start spread over a piece's time, as a crowd's would.
        member.next = std::chrono::steady_clock::now() + EVERY * (made % 16) / 16;
    }

    /// Sends what is due of the member's request; false once the server has cut it or the request has gone whole.
    bool carryOn(Member& member) const {
        const std::string head =
            fmt::format("POST /_rest/appData HTTP/1.1\r\nHost: x\r\nContent-Length: {}\r\n\r\n", BODY);
        static const std::string body(PIECE, 'u');
        const auto now = std::chrono::steady_clock::now();
        while (member.next <= now) {
            const bool isHead = member.sent < head.size();
            const std::size_t size =
                isHead ? head.size() - member.sent : std::min(PIECE, head.size() + BODY - member.sent);
            const char* bytes = isHead ? head.data() + member.sent : body.data();
            const long sent = member.tls ? SSL_write(member.tls, bytes, static_cast<int>(size))
                                         : ::send(member.socket, bytes, size, MSG_NOSIGNAL | MSG_DONTWAIT);
            // The server is not reading: the piece goes at the next look.
            if (sent <= 0)
                return member.tls ? SSL_get_error(member.tls, static_cast<int>(sent)) == SSL_ERROR_WANT_WRITE
                                  : errno == EAGAIN;
            member.sent += static_cast<std::size_t>(sent);
            if (member.sent >= head.size() + BODY) return false;
            if (!isHead) member.next += EVERY;
        }
        return true;
    }

    /// The `part`th share of the uploads, from their opening.
    void run(int part) {
        const TlsClient client;
        const std::size_t first = _members.size() * part / THREADS, end = _members.size() * (part + 1) / THREADS;
        for (std::size_t made = first; made < end; ++made) open(_members[made], client.context(), made);
        std::vector<pollfd> waiting(end - first);
        int held = 0;
        while (!_isEnding) {
            for (std::size_t made = first; made < end; ++made) {
                const Member& member = _members[made];
                waiting[made - first] = {.fd = member.socket,
                                         .events = static_cast<short>(member.isOpen ? POLLRDHUP : POLLIN)};
            }
            poll(waiting.data(), waiting.size(), 5);
            int nowHeld = 0;
            for (std::size_t made = first; made < end; ++made) {
                Member& member = _members[made];
                const short events = waiting[made - first].revents;
                bool isGone = member.socket < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
                if (!isGone && !member.isOpen && events != 0) {
                    const int result = SSL_do_handshake(member.tls);
                    member.isOpen = result == 1;
                    const int error = SSL_get_error(member.tls, result);
                    isGone = !member.isOpen && error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE;
                }
                if (!isGone && member.isOpen) isGone = !carryOn(member);
                if (isGone) {
                    // Cut, or its block posted whole: a new connection posts it again.
                    if (member.sent < BODY) ++_reopened;
                    closeTlsMember(member);
                    open(member, client.context(), made);
                }
                nowHeld += member.isOpen;
            }
            _held += nowHeld - held;
            held = nowHeld;
        }
    }

    int _port;
    bool _isTls;
    int _addresses;
    std::vector<Member> _members;
    std::vector<std::thread> _parts;
};

}  // namespace server
