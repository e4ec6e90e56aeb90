#include "support/CuttingRelay.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <charconv>
#include <chrono>
#include <functional>
#include <stdexcept>

namespace platform {
namespace {

/// How often a waiting thread looks whether it should end, in milliseconds.
constexpr int LOOK_MILLIS = 50;
/// The longest that a cut connection takes to bring its request.
constexpr auto MOST_WAIT = std::chrono::seconds(10);

bool isReadable(int socket) {
    pollfd watched{.fd = socket, .events = POLLIN};
    return poll(&watched, 1, LOOK_MILLIS) > 0;
}

/// Reads one request's head and the body that its Content-Length gives, or until the client stops sending.
void readRequest(int client) {
    std::string received;
    std::size_t wanted = std::string::npos;
    const auto until = std::chrono::steady_clock::now() + MOST_WAIT;
    while (received.size() < wanted && std::chrono::steady_clock::now() < until) {
        if (!isReadable(client)) continue;
        char bytes[4096];
        const ssize_t count = read(client, bytes, sizeof bytes);
        if (count <= 0) return;
        received.append(bytes, count);
        const std::size_t headEnd = received.find("\r\n\r\n");
        if (headEnd == std::string::npos || wanted != std::string::npos) continue;
        std::size_t length = 0;
        constexpr std::string_view FIELD = "\r\ncontent-length:";
        std::string lower = received.substr(0, headEnd);
        for (char& sign : lower) sign = static_cast<char>(std::tolower(static_cast<unsigned char>(sign)));
        if (const std::size_t place = lower.find(FIELD); place != std::string::npos) {
            std::size_t digits = place + FIELD.size();
            while (digits < lower.size() && lower[digits] == ' ') ++digits;
            std::from_chars(lower.data() + digits, lower.data() + lower.size(), length);
        }
        wanted = headEnd + 4 + length;
    }
}

void cut(int client, CuttingRelay::Cut way) {
    if (way == CuttingRelay::Cut::IN_HANDSHAKE) {
        char bytes[4096];
        for (const auto until = std::chrono::steady_clock::now() + MOST_WAIT;
             std::chrono::steady_clock::now() < until && !isReadable(client);) {
        }
        [[maybe_unused]] const ssize_t hello = read(client, bytes, sizeof bytes);
    } else {
        readRequest(client);
    }
    if (way != CuttingRelay::Cut::SHUT) {
        const linger now{.l_onoff = 1, .l_linger = 0};
        setsockopt(client, SOL_SOCKET, SO_LINGER, &now, sizeof now);
    }
    close(client);
}

/// Copies what comes from either side to the other until one of them ends, until `cutsAnswer` ends it as an answer
/// comes, or until `hasDropped` ends it as its client sends.
void pass(const std::stop_token& stop, int client, int server, const std::function<bool()>& cutsAnswer,
          const std::function<bool()>& hasDropped) {
    pollfd sides[] = {{.fd = client, .events = POLLIN}, {.fd = server, .events = POLLIN}};
    while (!stop.stop_requested()) {
        if (poll(sides, 2, LOOK_MILLIS) <= 0) continue;
        bool isOver = false;
        for (int from = 0; from < 2 && !isOver; ++from) {
            if (!sides[from].revents) continue;
            char bytes[16384];
            const ssize_t count = read(sides[from].fd, bytes, sizeof bytes);
            isOver = count <= 0 || (from == 1 && cutsAnswer && cutsAnswer()) || (from == 0 && hasDropped());
            for (ssize_t sent = 0; !isOver && sent < count;) {
                const ssize_t wrote = write(sides[1 - from].fd, bytes + sent, count - sent);
                isOver = wrote <= 0;
                sent += wrote;
            }
        }
        if (isOver) break;
    }
    close(client);
    close(server);
}

int connectTo(int port) {
    const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place) != 0) {
        close(socket);
        return -1;
    }
    return socket;
}

}  // namespace

CuttingRelay::CuttingRelay(int targetPort, int cuts, Cut way) : _targetPort(targetPort), _cutsLeft(cuts) {
    _socket = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in place{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof place;
    if (bind(_socket, reinterpret_cast<sockaddr*>(&place), size) != 0 || ::listen(_socket, 16) != 0 ||
        getsockname(_socket, reinterpret_cast<sockaddr*>(&place), &size) != 0)
        throw std::runtime_error("the relay has no port");
    _port = ntohs(place.sin_port);
    _listener = std::jthread([this, way](const std::stop_token& stop) { listen(stop, way); });
}

CuttingRelay::~CuttingRelay() {
    _listener.request_stop();
    _listener.join();
    close(_socket);
}

std::string CuttingRelay::url(std::string_view path, std::string_view scheme) const {
    return fmt::format("{}://localhost:{}{}", scheme, _port, path);
}

void CuttingRelay::dropAndCut(int count) {
    const std::scoped_lock locked(_lock);
    _passing.clear();
    _cutsLeft += count;
}

void CuttingRelay::dropUnseenAndCut(int count) {
    ++_drops;
    _cutsLeft += count;
}

bool CuttingRelay::takeCut() {
    for (int left = _cutsLeft; left > 0;) {
        if (_cutsLeft.compare_exchange_weak(left, left - 1)) return ++_cuts, true;
    }
    return false;
}

void CuttingRelay::listen(const std::stop_token& stop, Cut way) {
    while (!stop.stop_requested()) {
        if (!isReadable(_socket)) continue;
        const int client = accept(_socket, nullptr, nullptr);
        if (client < 0) continue;
        ++_connections;
        if (way != Cut::ANSWERED && takeCut()) {
            cut(client, way);
        } else if (const int server = connectTo(_targetPort); server < 0) {
            close(client);
        } else {
            std::function<bool()> cutsAnswer;
            if (way == Cut::ANSWERED) cutsAnswer = [this] { return takeCut(); };
            const auto hasDropped = [this, drops = _drops.load()] { return _drops != drops; };
            const std::scoped_lock locked(_lock);
            _passing.emplace_back([client, server, cutsAnswer, hasDropped](const std::stop_token& ending) {
                pass(ending, client, server, cutsAnswer, hasDropped);
            });
        }
    }
}

}  // namespace platform
