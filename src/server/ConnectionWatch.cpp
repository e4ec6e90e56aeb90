/*
 * Between short waits a thread lists the process's own descriptors in /proc/self/fd, picks the
 * connected sockets on the watched port and hands them to look, which shuts those that have waited
 * too long or are too many for their address. Callers report a request's start and finish through
 * begin and end, and one mutex guards what they share with look. The two sides meet only in the
 * text of peerName, so callers must spell an address as inet_ntop does here.
 */
#include "server/ConnectionWatch.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/stat.h>

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <optional>
#include <tuple>
#include <vector>

namespace server {
namespace {

using Ends = ConnectionWatch::Ends;

// An opening is dated by the look that first sees it, and a passed deadline is noticed at the next
// look, so each can lag by about this much.
constexpr auto LOOK_EVERY = std::chrono::milliseconds(100);

int portOf(const sockaddr_storage& place) {
    if (place.ss_family == AF_INET) return ntohs(reinterpret_cast<const sockaddr_in&>(place).sin_port);
    if (place.ss_family == AF_INET6) return ntohs(reinterpret_cast<const sockaddr_in6&>(place).sin6_port);
    return -1;
}

/// The address as the library gives it to a request.
std::string addressOf(const sockaddr_storage& place) {
    char text[INET6_ADDRSTRLEN] = {};
    if (place.ss_family == AF_INET) {
        inet_ntop(AF_INET, &reinterpret_cast<const sockaddr_in&>(place).sin_addr, text, sizeof text);
    } else if (place.ss_family == AF_INET6) {
        inet_ntop(AF_INET6, &reinterpret_cast<const sockaddr_in6&>(place).sin6_addr, text, sizeof text);
    }
    return text;
}

/// None for anything that is no connected TCP socket.
std::optional<Ends> endsOf(int socket) {
    sockaddr_storage local{}, peer{};
    socklen_t localSize = sizeof local, peerSize = sizeof peer;
    if (getsockname(socket, reinterpret_cast<sockaddr*>(&local), &localSize) != 0 ||
        getpeername(socket, reinterpret_cast<sockaddr*>(&peer), &peerSize) != 0)
        return std::nullopt;
    if (local.ss_family != AF_INET && local.ss_family != AF_INET6) return std::nullopt;
    return Ends{portOf(local), addressOf(peer), portOf(peer)};
}

std::optional<unsigned long> socketInode(int descriptor) {
    struct stat status{};
    if (fstat(descriptor, &status) != 0 || !S_ISSOCK(status.st_mode)) return std::nullopt;
    return status.st_ino;
}

/// The library may have closed the socket since it was seen, and a new connection may have its number: that one is
/// left alone.
void shut(int socket, unsigned long inode) {
    // An empty inode, from a descriptor closed meanwhile, equals no number. The socket is shut
    // down, not closed, because the descriptor still belongs to the library.
    if (socketInode(socket) == inode) shutdown(socket, SHUT_RDWR);
}

std::string peerName(const std::string& address, int port) {
    return fmt::format("{} {}", address, port);
}

}  // namespace

// The thread starts here and uses the other members at once, so _thread has to stay the last one
// declared.
ConnectionWatch::ConnectionWatch(int port, int listeningSocket, Rules rules)
    : _port(port), _listeningSocket(listeningSocket), _rules(rules), _thread([this] { watch(); }) {}

ConnectionWatch::~ConnectionWatch() {
    {
        const std::scoped_lock lock(_mutex);
        _isEnding = true;
    }
    _wake.notify_all();
    _thread.join();
}

// Looks never prune _busy: without a matching end, this peer would stay exempt from both rules.
void ConnectionWatch::begin(const std::string& address, int port) {
    const std::scoped_lock lock(_mutex);
    _busy.insert(peerName(address, port));
}

void ConnectionWatch::end(const std::string& address, int port) {
    const std::scoped_lock lock(_mutex);
    const std::string peer = peerName(address, port);
    // Both changes fall under one lock, so no look finds the peer idle with its new answer still
    // unrecorded.
    _busy.erase(peer);
    _answered[peer] = Clock::now();
}

void ConnectionWatch::watch() {
    std::unique_lock lock(_mutex);
    while (!_wake.wait_for(lock, LOOK_EVERY, [this] { return _isEnding; })) {
        // Listing the descriptors takes many system calls; begin and end need not wait for them.
        lock.unlock();
        std::vector<std::tuple<int, unsigned long, Ends>> open;
        std::error_code unlisted;
        for (const auto& entry : std::filesystem::directory_iterator("/proc/self/fd", unlisted)) {
            int socket = -1;
            const std::string name = entry.path().filename().string();
            if (std::from_chars(name.data(), name.data() + name.size(), socket).ec != std::errc() ||
                socket == _listeningSocket)
                continue;
            const auto inode = socketInode(socket);
            const auto ends = inode ? endsOf(socket) : std::nullopt;
            if (ends && ends->localPort == _port) open.emplace_back(socket, *inode, *ends);
        }
        lock.lock();
        look(open);
    }
}

// The caller holds _mutex.
void ConnectionWatch::look(const std::vector<std::tuple<int, unsigned long, Ends>>& open) {
    const Clock::time_point now = Clock::now();
    std::map<int, Connection> seen;
    for (const auto& [socket, inode, ends] : open) {
        const auto known = _connections.find(socket);
        // A known number with another inode is a new connection, and its time starts afresh.
        const bool isKnown = known != _connections.end() && known->second.inode == inode;
        seen[socket] =
            isKnown ? known->second : Connection{inode, ends.address, peerName(ends.address, ends.port), now};
    }
    _connections = std::move(seen);
    // Without this, _answered would grow with each new client port.
    std::erase_if(_answered, [&](const auto& entry) {
        return std::ranges::none_of(_connections,
                                    [&](const auto& connection) { return connection.second.peer == entry.first; });
    });

    std::map<std::string, std::vector<std::pair<Clock::time_point, int>>> waitingByAddress;
    for (const auto& [socket, connection] : _connections) {
        if (_busy.contains(connection.peer)) continue;
        const auto answered = _answered.find(connection.peer);
        // With a deadline of 10 s, a connection opened at 0 s and answered at 8 s is overdue after
        // 18 s. The later time counts because a reused port may still have an older answer.
        const Clock::time_point since =
            answered == _answered.end() ? connection.since : std::max(connection.since, answered->second);
        if (now - since > _rules.deadline) {
            shut(socket, connection.inode);
        } else {
            waitingByAddress[connection.address].emplace_back(since, socket);
        }
    }
    for (auto& [address, waiting] : waitingByAddress) {
        if (std::ssize(waiting) <= _rules.connectionsPerAddress) continue;
        // A request that is sent at once is seldom seen waiting, so the connections that have waited longest go.
        std::ranges::sort(waiting, std::greater());
        // The latest come first: with a limit of 2, waits since 5, 9 and 7 s sort to 9, 7, 5, and
        // the one since 5 is shut.
        for (std::size_t place = _rules.connectionsPerAddress; place < waiting.size(); ++place)
            shut(waiting[place].second, _connections[waiting[place].second].inode);
    }
}

}  // namespace server
