#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstddef>
#include <deque>
#include <list>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace platform {

/// A slow link between clients and a server of this machine, as a phone's on a poor network: a relay on loopback that
/// holds each piece going either way for 100 to 300 ms and carries at most `bytesPerSecond` each way. Clients connect
/// to `port()`; each connection is relayed to the server's port on a connection of its own, from `from` when given
/// (a loopback address), and ends as either end ends.
class DelayingLink {
public:
    using Clock = std::chrono::steady_clock;

    DelayingLink(int serverPort, std::size_t bytesPerSecond, unsigned seed = 1, std::string from = {})
        : _serverPort(serverPort), _rate(bytesPerSecond), _random(seed), _from(std::move(from)) {
        _listener = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in place{.sin_family = AF_INET, .sin_port = 0};
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t size = sizeof place;
        // Those that it accepts are shaped as it is.
        shape(_listener);
        bind(_listener, reinterpret_cast<sockaddr*>(&place), size);
        listen(_listener, SOMAXCONN);
        getsockname(_listener, reinterpret_cast<sockaddr*>(&place), &size);
        _port = ntohs(place.sin_port);
        _accepting = std::thread([this] { accept(); });
    }
    ~DelayingLink() {
        _isEnding = true;
        _accepting.join();
        for (std::thread& way : _ways) way.join();
        for (const int socket : _sockets) close(socket);
        close(_listener);
    }
    DelayingLink(const DelayingLink&) = delete;
    DelayingLink& operator=(const DelayingLink&) = delete;

    int port() const { return _port; }

private:
    /// How often each thread looks whether the link is ending, at the longest.
    static constexpr auto LOOK = std::chrono::milliseconds(20);
    /// What a socket of the relay holds at most, and what a way holds that has come and is not due, at the least.
    static constexpr std::size_t BUFFER = 8 << 10;

    /// A piece read from one end, which goes to the other once it is due.
    struct Piece {
        Clock::time_point due;
        std::vector<char> bytes;
        std::size_t sent = 0;
    };

    void accept() {
        while (!_isEnding) {
            pollfd waiting{.fd = _listener, .events = POLLIN};
            if (poll(&waiting, 1, static_cast<int>(LOOK.count())) <= 0) continue;
            const int client = ::accept(_listener, nullptr, nullptr);
            if (client < 0) continue;
            const int server = ::socket(AF_INET, SOCK_STREAM, 0);
            shape(server);
            if (!_from.empty()) {
                sockaddr_in source{.sin_family = AF_INET, .sin_port = 0};
                inet_pton(AF_INET, _from.c_str(), &source.sin_addr);
                bind(server, reinterpret_cast<sockaddr*>(&source), sizeof source);
            }
            sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(_serverPort))};
            place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (connect(server, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) {
                close(client);
                close(server);
                continue;
            }
            _sockets.push_back(client);
            _sockets.push_back(server);
            _ways.emplace_back([this, client, server, seed = _random()] { carry(client, server, seed); });
            _ways.emplace_back([this, client, server, seed = _random()] { carry(server, client, seed); });
        }
    }

    /// What the relay's sockets hold is on its way too, and the system acknowledges it to the sender as taken: a link
    /// holds little beside what it carries, in segments of a network's size, for which so small a buffer suffices.
    static void shape(int socket) {
        const int size = static_cast<int>(BUFFER), segment = 1400;
        setsockopt(socket, SOL_SOCKET, SO_SNDBUF, &size, sizeof size);
        setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
        setsockopt(socket, IPPROTO_TCP, TCP_MAXSEG, &segment, sizeof segment);
    }

    /// One way of a connection: what `from` sends is read as it comes, while less than 0.4 s of it is on its way (just
    /// more than a piece's longest delay), and written to `to` once each piece is due, at the rate. Ends when `from`
    /// has ended and all has gone, when either fails (what is on its way is then lost, and the other end cut) or when
    /// the link ends; `to` is told that nothing more comes.
    void carry(int from, int to, unsigned seed) {
        std::minstd_rand random(seed);
        std::deque<Piece> onTheWay;
        std::size_t held = 0;
        const std::size_t window = std::max(BUFFER, _rate * 2 / 5);
        // Each write goes by this much of the rate at most, so that the rate holds over a twentieth of a second.
        const std::size_t burst = std::max<std::size_t>(512, _rate / 20);
        Clock::time_point lastDue = Clock::now(), nextWrite = lastDue;
        bool hasEnded = false;
        while (!_isEnding && !(hasEnded && onTheWay.empty())) {
            const auto now = Clock::now();
            const bool isWriteDue = !onTheWay.empty() && onTheWay.front().due <= now && nextWrite <= now;
            pollfd waiting[2] = {{.fd = from, .events = static_cast<short>(!hasEnded && held < window ? POLLIN : 0)},
                                 {.fd = to, .events = static_cast<short>(isWriteDue ? POLLOUT : 0)}};
            auto until = now + LOOK;
            if (!onTheWay.empty() && !isWriteDue) until = std::min(until, std::max(onTheWay.front().due, nextWrite));
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(until - now).count();
            if (poll(waiting, 2, static_cast<int>(std::max<long>(wait, 0))) < 0) break;
            // A connection cut at its end is cut at the other, and what is on its way is lost, as a reset does.
            if ((waiting[0].revents & POLLERR) != 0) return reset(to);
            if (waiting[0].revents != 0) {
                Piece piece{.bytes = std::vector<char>(window - held)};
                const long size = recv(from, piece.bytes.data(), piece.bytes.size(), MSG_DONTWAIT);
                if (size < 0 && errno != EAGAIN && errno != EINTR) return reset(to);
                if (size == 0) {
                    hasEnded = true;
                } else if (size > 0) {
                    piece.bytes.resize(static_cast<std::size_t>(size));
                    // Later pieces never pass earlier ones.
                    lastDue = piece.due =
                        std::max(lastDue, Clock::now() + std::chrono::milliseconds(100 + random() % 201));
                    held += piece.bytes.size();
                    onTheWay.push_back(std::move(piece));
                }
            }
            // And one that the other end has cut, or shut whole, is cut at this end, as its reset would be once this
            // end's next bytes came to it.
            if ((waiting[1].revents & (POLLERR | POLLHUP)) != 0) return reset(from);
            if ((waiting[1].revents & POLLOUT) != 0) {
                Piece& first = onTheWay.front();
                const std::size_t size = std::min(burst, first.bytes.size() - first.sent);
                const long sent = ::send(to, first.bytes.data() + first.sent, size, MSG_DONTWAIT | MSG_NOSIGNAL);
                if (sent < 0 && errno != EAGAIN && errno != EINTR) return reset(from);
                if (sent > 0) {
                    const auto wrote = Clock::now();
                    // Behind by no more than a tenth of a second, so that a pause is not made up at once.
                    nextWrite = std::max(nextWrite, wrote - std::chrono::milliseconds(100)) +
                                std::chrono::duration_cast<Clock::duration>(
                                    std::chrono::duration<double>(static_cast<double>(sent) / _rate));
                    first.sent += static_cast<std::size_t>(sent);
                    held -= static_cast<std::size_t>(sent);
                    if (first.sent == first.bytes.size()) onTheWay.pop_front();
                }
            }
        }
        shutdown(to, SHUT_WR);
    }

    /// Cuts the connection to `socket` at once, before what waits in it: the descriptor stays for the other way, whose
    /// calls on it then fail.
    static void reset(int socket) {
        const sockaddr none{.sa_family = AF_UNSPEC};
        connect(socket, &none, sizeof none);
    }

    int _serverPort;
    std::size_t _rate;
    std::mt19937 _random;
    std::string _from;
    int _listener = -1, _port = 0;
    std::atomic<bool> _isEnding = false;
    std::thread _accepting;
    /// Both ends of every connection, and the two ways of each; the accepting thread's alone until it has ended.
    std::vector<int> _sockets;
    std::list<std::thread> _ways;
};

}  // namespace platform
