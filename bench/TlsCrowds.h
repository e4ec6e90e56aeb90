#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "ServerCrowds.h"

// The crowds of TLS clients that the server's benchmarks set their callers against: handshakes that go on side by
// side, come slowly, loop, or end in idle keep-alives.
namespace server {

/// TLS clients that each finish their handshake, send the head of a request that never ends and then a byte every
/// two seconds, and open a new connection whenever the server shuts one. Their handshakes go on side by side, as those
/// of so many devices would: a client's side of a handshake takes a millisecond or more here, so that one thread would
/// open fewer than a thousand a second, and a server that waits a second for the rest of a handshake would find none
/// of them answered in time. The crowd is shared among several threads, each with its own clients and its own TLS.
class TlsCrowd : public Crowd {
public:
    static constexpr auto EVERY = 2s;
    static constexpr int THREADS = 8;

    TlsCrowd(int port, int connections, int addresses) : _port(port), _addresses(addresses), _members(connections) {
        for (int part = 1; part < THREADS; ++part) _parts.emplace_back([this, part] { run(part); });
        _thread = std::thread([this] { run(0); });
    }
    ~TlsCrowd() {
        stop();
        for (std::thread& part : _parts) part.join();
        for (std::size_t made = 0; made < _members.size(); ++made) drop(made);
    }

private:
    struct Member {
        int socket = -1;
        SSL* tls = nullptr;
        bool isOpen = false;
    };

    void open(std::size_t made, SSL_CTX* context) {
        connectTlsMember(_members[made], _port, crowdAddress(static_cast<int>(made), _addresses), context);
    }

    void drop(std::size_t made) { closeTlsMember(_members[made]); }

    /// The `part`th share of the clients, from their opening.
    void run(int part) {
        const TlsClient client;
        const std::size_t first = _members.size() * part / THREADS, end = _members.size() * (part + 1) / THREADS;
        for (std::size_t made = first; made < end; ++made) open(made, client.context());
        const auto step = std::chrono::duration_cast<std::chrono::microseconds>(EVERY) / (end - first);
        auto next = std::chrono::steady_clock::now();
        std::vector<pollfd> waiting(end - first);
        std::vector<std::size_t> shut;
        int held = 0;
        for (std::size_t turn = 0; !_isEnding;) {
            for (std::size_t made = first; made < end; ++made) {
                const Member& member = _members[made];
                waiting[made - first] = {.fd = member.socket,
                                         .events = static_cast<short>(member.isOpen ? POLLRDHUP : POLLIN)};
            }
            poll(waiting.data(), waiting.size(), 5);
            // The handshakes go on first; those shut are opened again after them.
            shut.clear();
            int nowHeld = 0;
            for (std::size_t made = first; made < end; ++made) {
                Member& member = _members[made];
                const short events = waiting[made - first].revents;
                if (member.socket < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0) {
                    shut.push_back(made);
                    continue;
                }
                if (!member.isOpen && events != 0) {
                    const int result = SSL_do_handshake(member.tls);
                    if (result == 1) {
                        member.isOpen = true;
                        SSL_write(member.tls, HEAD.data(), HEAD.size());
                    } else if (const int error = SSL_get_error(member.tls, result);
                               error != SSL_ERROR_WANT_READ && error != SSL_ERROR_WANT_WRITE) {
                        shut.push_back(made);
                        continue;
                    }
                }
                nowHeld += member.isOpen;
            }
            _held += nowHeld - held;
            held = nowHeld;
            for (const std::size_t made : shut) {
                drop(made);
                open(made, client.context());
                ++_reopened;
            }
            for (; std::chrono::steady_clock::now() >= next; next += step, ++turn) {
                const Member& member = _members[first + turn % (end - first)];
                if (member.isOpen) SSL_write(member.tls, "a", 1);
            }
        }
    }

    static constexpr std::string_view HEAD = "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nX-Wait: ";

    int _port, _addresses;
    std::vector<Member> _members;
    std::vector<std::thread> _parts;
};

struct RetriedHello {
    int socket = -1;
    bool isAsked = false;
};

/// Connections from `addresses` whose hellos name no key share, so that the server has to ask each for one: each sends
/// its hello again with the key as soon as it is asked, and then never finishes, as a crowd that makes the server's
/// handshakes costly and leaves them. A connection that the server shuts is opened again.
class RetriedHellos : public PolledCrowd<RetriedHello> {
public:
    RetriedHellos(int port, int connections, int addresses) : PolledCrowd(port, connections, addresses, 5ms) {
        TlsClient client;
        SSL_CTX_set1_groups_list(client.context(), "X25519");
        _hello = client.hello();
        _asking = withoutKeyShares(_hello);
        start();
    }
    ~RetriedHellos() override { stop(); }

private:
    void open(RetriedHello& member, std::size_t made) override {
        member.socket = connectFrom(_port, addressOf(made));
        if (member.socket >= 0) send(member.socket, _asking.data(), _asking.size(), MSG_NOSIGNAL);
    }

    bool take(RetriedHello& member, short events) override {
        if ((events & POLLIN) == 0) return true;
        char bytes[4096];
        recv(member.socket, bytes, sizeof bytes, MSG_DONTWAIT);
        if (!std::exchange(member.isAsked, true)) send(member.socket, _hello.data(), _hello.size(), MSG_NOSIGNAL);
        return true;
    }

    std::string _hello, _asking;
};

/// TLS clients that each send their side of a handshake 20 bytes at a time, one piece every `every`, and open a new
/// connection once their handshake is done or when the server shuts it: handshakes come and go, and a thousand are
/// always under way.
class SlowHandshakes : public Crowd {
public:
    static constexpr std::size_t PIECE = 20;

    SlowHandshakes(SSL_CTX* context, int port, int connections, int addresses, std::chrono::milliseconds every = 200ms)
        : _context(context), _port(port), _addresses(addresses), _every(every), _members(connections) {
        for (std::size_t made = 0; made < _members.size(); ++made) open(made);
        _thread = std::thread([this] { run(); });
    }
    ~SlowHandshakes() {
        stop();
        for (std::size_t made = 0; made < _members.size(); ++made) drop(made);
    }

    int handshakes() const { return _handshakes; }

private:
    struct Member {
        int socket = -1;
        SSL* tls = nullptr;
        /// What the client has made and not yet sent.
        std::string unsent;
        /// Its side of the handshake is made, and goes as it is sent.
        bool isDone = false;
    };

    void open(std::size_t made) {
        Member& member = _members[made];
        member.socket = connectFrom(_port, crowdAddress(static_cast<int>(made), _addresses));
        if (member.socket < 0) return;
        const int noDelay = 1;
        setsockopt(member.socket, IPPROTO_TCP, TCP_NODELAY, &noDelay, sizeof noDelay);
        fcntl(member.socket, F_SETFL, O_NONBLOCK);
        member.tls = SSL_new(_context);
        SSL_set_bio(member.tls, BIO_new(BIO_s_mem()), BIO_new(BIO_s_mem()));
        SSL_set_connect_state(member.tls);
        step(member);
    }

    void drop(std::size_t made) { closeTlsMember(_members[made]); }

    void reopen(std::size_t made) {
        drop(made);
        open(made);
    }

    /// The client's TLS goes as far as what it has received lets it; false when its handshake has ended.
    bool step(Member& member) {
        const int result = SSL_do_handshake(member.tls);
        char* bytes = nullptr;
        BIO* const sent = SSL_get_wbio(member.tls);
        const long size = BIO_get_mem_data(sent, &bytes);
        member.unsent.append(bytes, static_cast<std::size_t>(size));
        BIO_reset(sent);
        if (result == 1) return false;
        const int error = SSL_get_error(member.tls, result);
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    }

    void run() {
        const auto every = std::chrono::duration_cast<std::chrono::microseconds>(_every) / _members.size();
        auto next = std::chrono::steady_clock::now();
        std::vector<pollfd> waiting(_members.size());
        for (std::size_t turn = 0; !_isEnding;) {
            for (std::size_t made = 0; made < _members.size(); ++made)
                waiting[made] = {.fd = _members[made].socket, .events = POLLIN | POLLRDHUP};
            poll(waiting.data(), waiting.size(), 5);
            for (std::size_t made = 0; made < _members.size(); ++made) {
                Member& member = _members[made];
                if (member.socket < 0) {
                    reopen(made);
                    ++_reopened;
                    continue;
                }
                if ((waiting[made].revents & POLLIN) == 0) continue;
                char bytes[4096];
                const ssize_t size = recv(member.socket, bytes, sizeof bytes, 0);
                if (size <= 0) {
                    reopen(made);
                    ++_reopened;
                    continue;
                }
                // What comes once its side is done is read and left.
                if (member.isDone) continue;
                BIO_write(SSL_get_rbio(member.tls), bytes, static_cast<int>(size));
                if (step(member)) continue;
                if (SSL_is_init_finished(member.tls) != 0) {
                    member.isDone = true;
                } else {
                    reopen(made);
                    ++_reopened;
                }
            }
            for (; std::chrono::steady_clock::now() >= next; next += every, ++turn) {
                const std::size_t made = turn % _members.size();
                Member& member = _members[made];
                if (member.socket < 0 || member.unsent.empty()) continue;
                const std::size_t size = std::min(PIECE, member.unsent.size());
                if (send(member.socket, member.unsent.data(), size, MSG_NOSIGNAL) > 0) member.unsent.erase(0, size);
                // Its handshake is done once its last piece is sent.
                if (member.isDone && member.unsent.empty()) {
                    ++_handshakes;
                    reopen(made);
                }
            }
            int held = 0;
            for (const Member& member : _members) held += member.socket >= 0;
            _held = held;
        }
    }

    SSL_CTX* _context;
    int _port, _addresses;
    std::chrono::milliseconds _every;
    std::vector<Member> _members;
    std::atomic<int> _handshakes = 0;
};

/// Clients from as many `addresses` that each connect, finish a handshake and close, over and over, each on a thread
/// of its own.
class HandshakeLoops : public Crowd {
public:
    HandshakeLoops(const TlsClient& client, int port, int addresses) {
        for (int made = 0; made < addresses; ++made) {
            _loops.emplace_back([this, &client, port, address = crowdAddress(made, addresses)] {
                while (!_isEnding) {
                    const int socket = connectFrom(port, address);
                    if (socket < 0) continue;
                    _handshakes += client.open(socket, 5s) != nullptr;
                    close(socket);
                }
            });
        }
    }
    ~HandshakeLoops() {
        stop();
        for (std::thread& loop : _loops) loop.join();
    }

    int handshakes() const { return _handshakes; }

private:
    std::atomic<int> _handshakes = 0;
    std::vector<std::thread> _loops;
};

/// The same over TLS: each finishes a handshake, makes its call, reads the answer whole and stays idle; one that the
/// server cuts is opened again at once, with a new handshake. Its handshakes go on side by side over several threads,
/// as `TlsCrowd`'s do.
class TlsIdleKeepAlives : public Crowd {
public:
    static constexpr int THREADS = 8;

    TlsIdleKeepAlives(int port, int connections, int addresses, std::string asking)
        : _port(port), _addresses(addresses), _asking(std::move(asking)), _members(connections) {
        for (int part = 1; part < THREADS; ++part) _parts.emplace_back([this, part] { run(part); });
        _thread = std::thread([this] { run(0); });
    }
    ~TlsIdleKeepAlives() {
        stop();
        for (std::thread& part : _parts) part.join();
        for (Member& member : _members) closeTlsMember(member);
    }

private:
    struct Member {
        int socket = -1;
        SSL* tls = nullptr;
        bool isOpen = false;
        bool isAnswered = false;
        std::string received;
    };

    void open(std::size_t made, SSL_CTX* context) {
        connectTlsMember(_members[made], _port, crowdAddress(static_cast<int>(made), _addresses), context);
    }

    /// As far as what has come lets it go; false once the server has cut it, or answered it with another status.
    bool take(Member& member) const {
        if (!member.isOpen) {
            const int result = SSL_do_handshake(member.tls);
            if (result != 1) return isWaiting(member, result);
            member.isOpen = true;
            if (SSL_write(member.tls, _asking.data(), static_cast<int>(_asking.size())) <= 0) return false;
        }
        for (char bytes[4096];;) {
            const int size = SSL_read(member.tls, bytes, sizeof bytes);
            if (size <= 0) return isWaiting(member, size);
            // What comes after its answer is read and left.
            if (member.isAnswered) continue;
            member.received.append(bytes, static_cast<std::size_t>(size));
            const std::optional<bool> isWell = isAnsweredWell(member.received);
            if (isWell == false) return false;
            member.isAnswered = isWell.value_or(false);
        }
    }

    static bool isWaiting(const Member& member, int result) {
        const int error = SSL_get_error(member.tls, result);
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    }

    /// The `part`th share of the connections, from their opening.
    void run(int part) {
        const TlsClient client;
        const std::size_t first = _members.size() * part / THREADS, end = _members.size() * (part + 1) / THREADS;
        for (std::size_t made = first; made < end; ++made) open(made, client.context());
        std::vector<pollfd> waiting(end - first);
        int held = 0;
        while (!_isEnding) {
            for (std::size_t made = first; made < end; ++made)
                waiting[made - first] = {.fd = _members[made].socket, .events = POLLIN | POLLRDHUP};
            poll(waiting.data(), waiting.size(), 10);
            int nowHeld = 0;
            for (std::size_t made = first; made < end; ++made) {
                Member& member = _members[made];
                const short events = waiting[made - first].revents;
                if (member.socket < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0 ||
                    ((events & POLLIN) != 0 && !take(member))) {
                    closeTlsMember(member);
                    open(made, client.context());
                    ++_reopened;
                }
                nowHeld += member.isAnswered;
            }
            _held += nowHeld - held;
            held = nowHeld;
        }
    }

    int _port, _addresses;
    std::string _asking;
    std::vector<Member> _members;
    std::vector<std::thread> _parts;
};

}  // namespace server
