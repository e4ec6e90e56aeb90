#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cctype>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "server/HttpServer.h"
#include "support/SelfSignedCertificate.h"
#include "support/ServerProcess.h"
#include "support/TlsClient.h"

// The crowds that the server's benchmarks set their callers against, and the server programs that they meet.
namespace server {

using namespace std::chrono_literals;

/// Connects a crowd member from its address and begins its handshake, without waiting on the socket.
template <class Member>
void connectTlsMember(Member& member, int port, const std::string& address, SSL_CTX* context) {
    member.socket = connectFrom(port, address);
    if (member.socket < 0) return;
    fcntl(member.socket, F_SETFL, O_NONBLOCK);
    member.tls = SSL_new(context);
    SSL_set_fd(member.tls, member.socket);
    SSL_connect(member.tls);
}

/// Closes a crowd member's TLS and its socket, and leaves it as new.
template <class Member>
void closeTlsMember(Member& member) {
    SSL_free(member.tls);
    if (member.socket >= 0) close(member.socket);
    member = {};
}

/// A crowd's own thread, and what it counts: the connections that the server holds, and those that it has shut since
/// the crowd came, which the crowd opened again.
class Crowd {
public:
    int held() const { return _held; }
    int reopened() const { return _reopened; }
    /// Bytes of bodies and answers that its members have moved, where it counts them.
    std::uint64_t moved() const { return _moved; }

protected:
    /// Ends the thread, before the crowd closes its connections.
    void stop() {
        _isEnding = true;
        if (_thread.joinable()) _thread.join();
    }

    std::atomic<int> _held = 0, _reopened = 0;
    std::atomic<std::uint64_t> _moved = 0;
    std::atomic<bool> _isEnding = false;
    std::thread _thread;
};

/// A crowd of clients that each open connections, send a byte of a request that never ends every two seconds, and
/// open a new connection whenever the server shuts one.
class SlowCrowd : public Crowd {
public:
    static constexpr int ADDRESSES = 100;
    static constexpr int CONNECTIONS_EACH = 10;
    static constexpr auto EVERY = 2s;

    explicit SlowCrowd(int port) : _port(port) {
        for (int made = 0; made < ADDRESSES * CONNECTIONS_EACH; ++made) _sockets.push_back(open(made));
        _thread = std::thread([this] { trickle(); });
    }
    ~SlowCrowd() {
        stop();
        for (const int socket : _sockets) close(socket);
    }

private:
    /// The `made`th connection comes from 127.0.1.x or 127.0.2.x.
    int open(int made) const {
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        const int address = made % ADDRESSES;
        sockaddr_in place{.sin_family = AF_INET};
        inet_pton(AF_INET, fmt::format("127.0.{}.{}", 1 + address / 50, 1 + address % 50).c_str(), &place.sin_addr);
        bind(socket, reinterpret_cast<sockaddr*>(&place), sizeof place);
        place.sin_port = htons(_port);
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(socket, reinterpret_cast<sockaddr*>(&place), sizeof place);
        send(socket, HEAD.data(), HEAD.size(), MSG_NOSIGNAL);
        return socket;
    }

    static bool isShut(int socket) {
        pollfd waiting{.fd = socket, .events = POLLIN};
        char byte;
        return poll(&waiting, 1, 0) > 0 && recv(socket, &byte, 1, MSG_DONTWAIT) <= 0;
    }

    /// The connections take their turns evenly over the two seconds.
    void trickle() {
        const auto step = std::chrono::duration_cast<std::chrono::microseconds>(EVERY) / _sockets.size();
        auto next = std::chrono::steady_clock::now();
        for (std::size_t turn = 0; !_isEnding; ++turn) {
            int& socket = _sockets[turn % _sockets.size()];
            if (isShut(socket)) {
                close(socket);
                socket = open(static_cast<int>(turn % _sockets.size()));
                ++_reopened;
            } else {
                send(socket, "a", 1, MSG_NOSIGNAL);
            }
            if (turn % _sockets.size() == _sockets.size() - 1) {
                _held = static_cast<int>(std::ranges::count_if(_sockets, [](int each) { return !isShut(each); }));
            }
            std::this_thread::sleep_until(next += step);
        }
    }

    static constexpr std::string_view HEAD = "POST /_jsonrpc/jsonRpcTest HTTP/1.1\r\nHost: x\r\nX-Wait: ";

    int _port;
    std::vector<int> _sockets;
};

/// The server's peak resident memory, in MB.
inline double peakMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The server's resident memory now, in MB.
inline double residentMegabytes(pid_t process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:")) return std::stod(line.substr(6)) / 1024;
    }
    return 0;
}

/// The processor time that the server has taken so far, its own and the system's on its behalf, in seconds.
inline double processorSeconds(pid_t process) {
    std::ifstream stat(fmt::format("/proc/{}/stat", process));
    std::string line;
    std::getline(stat, line);
    // The fields after the command's name, which may hold spaces, from the third (the state) on.
    std::istringstream fields(line.substr(line.rfind(')') + 2));
    std::string field;
    double ticks = 0;
    for (int place = 3; place <= 15 && fields >> field; ++place) {
        if (place >= 14) ticks += std::stod(field);
    }
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

/// A benchmark client's connection: its socket, secured by TLS where it has been.
struct ClientSocket {
    int socket = -1;
    SSL* tls = nullptr;

    bool isOpen() const { return socket >= 0; }
    /// As much of `bytes` as goes at once: what went, 0 or less once the connection has failed.
    long sendSome(std::string_view bytes) const {
        return tls ? SSL_write(tls, bytes.data(), static_cast<int>(bytes.size()))
                   : ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    }
    /// What has come, up to `size` bytes: 0 or less once the connection has ended or failed.
    long receiveSome(char* into, std::size_t size) const {
        return tls ? SSL_read(tls, into, static_cast<int>(size)) : recv(socket, into, size, 0);
    }
    void drop() {
        SSL_free(tls);
        tls = nullptr;
        if (socket >= 0) close(socket);
        socket = -1;
    }
};

/// The server program that the crowds below are set against: this build's, or another build's
/// (`VELQUIN_BENCH_SERVER`), so that two can be measured in turn.
inline std::filesystem::path serverProgram() {
    const char* other = std::getenv("VELQUIN_BENCH_SERVER");
    return other ? other : "";
}

inline int portOf(const std::string& url) {
    return std::stoi(url.substr(url.rfind(':') + 1));
}

/// As many descriptors as the system gives, for the crowds' connections.
inline void openAllDescriptors() {
    rlimit descriptors{};
    getrlimit(RLIMIT_NOFILE, &descriptors);
    descriptors.rlim_cur = descriptors.rlim_max;
    setrlimit(RLIMIT_NOFILE, &descriptors);
}

/// The server program with TLS, its certificate's key of P-256, as certificates are issued by default now: each full
/// handshake signs with it, 0.02 ms where a key of RSA of 2,048 bits takes 0.66 ms.
struct TlsServerProcess {
    static FilePath certified(const TemporaryDirectory& files) {
        const FilePath pem = files.path() / "localhost.pem";
        platform::SelfSignedCertificate().save(pem);
        return pem;
    }

    TemporaryDirectory files;
    FilePath pem = certified(files);
    // As many logins as the busy address below makes.
    ServerProcess server{files.path() / "server.db",
                         fmt::format("--cert '{0}' --key '{0}' --logins-an-hour 100000", pem.string()),
                         serverProgram()};
    int port = portOf(server.url);
    TlsClient client;
};

/// The `made`th of a crowd of `addresses` comes from 127.0.x.y, x from 1, past those of the honest callers.
inline std::string crowdAddress(int made, int addresses) {
    const int address = made % addresses;
    const int block = 1 + address / 200;
    // 127.0.3 to 127.0.6 are the honest callers'.
    return fmt::format("127.0.{}.{}", block < 3 ? block : block + 4, 1 + address % 200);
}

/// A crowd of connections from `addresses` that one thread polls every `every`, each opened again at once when the
/// server cuts it. `Member` holds its `socket`; a crowd's destructor calls `stop()` first, as the thread uses it.
template <class Member>
class PolledCrowd : public Crowd {
protected:
    PolledCrowd(int port, int connections, int addresses, std::chrono::milliseconds every)
        : _port(port), _addresses(addresses), _every(every), _members(connections) {}
    virtual ~PolledCrowd() {
        for (const Member& member : _members) {
            if (member.socket >= 0) close(member.socket);
        }
    }
    PolledCrowd(const PolledCrowd&) = delete;
    PolledCrowd& operator=(const PolledCrowd&) = delete;

    /// Opens every member and starts the thread: the last step of a crowd's constructor.
    void start() {
        for (std::size_t made = 0; made < _members.size(); ++made) open(_members[made], made);
        _thread = std::thread([this] { run(); });
    }

    std::string addressOf(std::size_t made) const { return crowdAddress(static_cast<int>(made), _addresses); }

    /// The `made`th member, new: its connection opened and its first bytes sent, or begun.
    virtual void open(Member& member, std::size_t made) = 0;
    virtual short awaited(const Member&) const { return POLLIN | POLLRDHUP; }
    /// What it does with the events that have come; false when it is to be opened again.
    virtual bool take(Member& member, short events) = 0;
    /// Whether it counts as held by the server.
    virtual bool isHeld(const Member& member) const { return member.socket >= 0; }

    int _port;

private:
    void run() {
        std::vector<pollfd> waiting(_members.size());
        while (!_isEnding) {
            for (std::size_t made = 0; made < _members.size(); ++made)
                waiting[made] = {.fd = _members[made].socket, .events = awaited(_members[made])};
            poll(waiting.data(), waiting.size(), static_cast<int>(_every.count()));
            int held = 0;
            for (std::size_t made = 0; made < _members.size(); ++made) {
                Member& member = _members[made];
                const short events = waiting[made].revents;
                if (member.socket < 0 || (events & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0 ||
                    !take(member, events)) {
                    if (member.socket >= 0) close(member.socket);
                    member = {};
                    open(member, made);
                    ++_reopened;
                }
                held += isHeld(member);
            }
            _held = held;
        }
    }

    int _addresses;
    std::chrono::milliseconds _every;
    std::vector<Member> _members;
};

/// Connections that each ask for the same large block and never read the answer, from `addresses`, over TLS after
/// their handshake where a `context` is given; when `reopens`, each one that the server shuts is opened again and asks
/// again. `held` counts those that have asked and are not shut.
class SlowReaders : public Crowd {
public:
    SlowReaders(int port, int connections, int addresses, bool reopens, std::string asking, SSL_CTX* context = nullptr)
        : _port(port), _addresses(addresses), _asking(std::move(asking)), _context(context), _members(connections) {
        for (std::size_t made = 0; made < _members.size(); ++made) open(made);
        _thread = std::thread([this, reopens] {
            while (!_isEnding) {
                int held = 0;
                for (std::size_t made = 0; made < _members.size(); ++made) {
                    Member& member = _members[made];
                    if (member.socket >= 0 && !isCut(member.socket) && goesOn(member)) {
                        held += member.hasAsked;
                        continue;
                    }
                    if (!reopens) continue;
                    closeTlsMember(member);
                    open(made);
                    ++_reopened;
                }
                _held = held;
                std::this_thread::sleep_for(20ms);
            }
        });
    }
    ~SlowReaders() {
        stop();
        for (Member& member : _members) closeTlsMember(member);
    }

private:
    struct Member {
        int socket = -1;
        SSL* tls = nullptr;
        bool hasAsked = false;
    };

    void open(std::size_t made) {
        Member& member = _members[made];
        member.socket = ::socket(AF_INET, SOCK_STREAM, 0);
        // As little as the system takes, so that the answer stays with the server.
        const int smallest = 1;
        setsockopt(member.socket, SOL_SOCKET, SO_RCVBUF, &smallest, sizeof smallest);
        sockaddr_in place{.sin_family = AF_INET};
        inet_pton(AF_INET, crowdAddress(static_cast<int>(made), _addresses).c_str(), &place.sin_addr);
        bind(member.socket, reinterpret_cast<sockaddr*>(&place), sizeof place);
        place.sin_port = htons(_port);
        place.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        connect(member.socket, reinterpret_cast<sockaddr*>(&place), sizeof place);
        if (!_context) {
            member.hasAsked = send(member.socket, _asking.data(), _asking.size(), MSG_NOSIGNAL) > 0;
            return;
        }
        fcntl(member.socket, F_SETFL, O_NONBLOCK);
        member.tls = SSL_new(_context);
        SSL_set_fd(member.tls, member.socket);
        SSL_connect(member.tls);
    }

    /// Takes a TLS member's handshake as far as it goes, and asks once it is done; false once it has failed.
    bool goesOn(Member& member) const {
        if (member.hasAsked || !member.tls) return true;
        const int result = SSL_do_handshake(member.tls);
        if (result == 1)
            return member.hasAsked = SSL_write(member.tls, _asking.data(), static_cast<int>(_asking.size())) > 0;
        const int error = SSL_get_error(member.tls, result);
        return error == SSL_ERROR_WANT_READ || error == SSL_ERROR_WANT_WRITE;
    }

    int _port, _addresses;
    std::string _asking;
    SSL_CTX* _context;
    std::vector<Member> _members;
};

/// Connections from `addresses` that each ask for a stored block of 4 MB: half of them read it at 1 kB a second, the
/// others drop the connection as soon as the answer comes and ask again on a new one. A connection that the server
/// cuts is opened again and asks again.
class LargeReaders : public Crowd {
public:
    LargeReaders(int port, int connections, int addresses, std::string asking)
        : _port(port), _addresses(addresses), _asking(std::move(asking)), _sockets(connections, -1) {
        for (std::size_t made = 0; made < _sockets.size(); ++made) open(made);
        _thread = std::thread([this] { run(); });
    }
    ~LargeReaders() {
        stop();
        for (const int socket : _sockets) close(socket);
    }

private:
    bool isDropper(std::size_t made) const { return made % 2 == 1; }

    void open(std::size_t made) {
        const int socket = connectFrom(_port, crowdAddress(static_cast<int>(made), _addresses));
        if (socket >= 0) {
            const int small = 4 << 10;
            setsockopt(socket, SOL_SOCKET, SO_RCVBUF, &small, sizeof small);
            send(socket, _asking.data(), _asking.size(), MSG_NOSIGNAL);
        }
        _sockets[made] = socket;
    }

    void reopen(std::size_t made) {
        close(_sockets[made]);
        open(made);
        ++_reopened;
    }

    void run() {
        auto nextRead = std::chrono::steady_clock::now();
        while (!_isEnding) {
            const bool isReading = std::chrono::steady_clock::now() >= nextRead;
            if (isReading) nextRead += 1s;
            int held = 0;
            for (std::size_t made = 0; made < _sockets.size(); ++made) {
                const int socket = _sockets[made];
                if (socket < 0 || isCut(socket)) {
                    reopen(made);
                } else if (isDropper(made) && hasSent(socket)) {
                    reopen(made);
                } else if (!isDropper(made) && isReading) {
                    char kilobyte[1024];
                    recv(socket, kilobyte, sizeof kilobyte, MSG_DONTWAIT);
                }
                held += _sockets[made] >= 0;
            }
            _held = held;
            std::this_thread::sleep_for(10ms);
        }
    }

    int _port, _addresses;
    std::string _asking;
    std::vector<int> _sockets;
};

/// Whether the answer that has come is of status 200, once it is whole.
inline std::optional<bool> isAnsweredWell(const std::string& received) {
    const std::size_t headEnd = received.find("\r\n\r\n");
    if (headEnd == std::string::npos) return std::nullopt;
    std::string head = received.substr(0, headEnd);
    std::ranges::transform(head, head.begin(), [](unsigned char sign) { return std::tolower(sign); });
    const std::size_t length = head.find("\r\ncontent-length:");
    if (!head.starts_with("http/1.1 200 ") || length == std::string::npos) return false;
    if (received.size() < headEnd + 4 + std::stoul(head.substr(length + 17))) return std::nullopt;
    return true;
}

struct IdleKeepAlive {
    int socket = -1;
    bool isConnected = false;
    /// Its answer has come whole, of status 200.
    bool isAnswered = false;
    std::string received;
};

/// Keep-alive connections from `addresses` that each make one call, read its answer whole and then stay idle, never
/// calling again, as players between calls would; one that the server cuts is opened again at once and calls again.
class IdleKeepAlives : public PolledCrowd<IdleKeepAlive> {
public:
    IdleKeepAlives(int port, int connections, int addresses, std::string asking)
        : PolledCrowd(port, connections, addresses, 10ms), _asking(std::move(asking)) {
        start();
    }
    ~IdleKeepAlives() override { stop(); }

private:
    /// Connects without waiting; the call goes once the connection is made.
    void open(IdleKeepAlive& member, std::size_t made) override {
        member.socket = connectFrom(_port, addressOf(made), false);
    }

    short awaited(const IdleKeepAlive& member) const override {
        return static_cast<short>(member.isConnected ? POLLIN | POLLRDHUP : POLLOUT);
    }

    bool take(IdleKeepAlive& member, short events) override {
        if (!member.isConnected && (events & POLLOUT) != 0) {
            member.isConnected = true;
            return send(member.socket, _asking.data(), _asking.size(), MSG_NOSIGNAL) ==
                   static_cast<ssize_t>(_asking.size());
        }
        if ((events & POLLIN) == 0) return true;
        char bytes[4096];
        const ssize_t size = recv(member.socket, bytes, sizeof bytes, 0);
        if (size <= 0) return false;
        // What comes after its answer is read and left; an answer of another status is a cut.
        if (member.isAnswered) return true;
        member.received.append(bytes, static_cast<std::size_t>(size));
        const std::optional<bool> isWell = isAnsweredWell(member.received);
        member.isAnswered = isWell.value_or(false);
        return isWell != false;
    }

    bool isHeld(const IdleKeepAlive& member) const override { return member.isAnswered; }

    std::string _asking;
};

}  // namespace server
