#pragma once

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

namespace server {

/// Keeps slow or hoarding clients from holding the server's threads. Every connection to the port has to bring a
/// whole request (head and body) within the deadline of its opening or of its last answer, and an address keeps only
/// so many connections that are not being answered; the connections that break either rule are shut. The watch sees
/// the connections from outside the library that serves them, by their sockets.
class ConnectionWatch {
public:
    using Clock = std::chrono::steady_clock;

    struct Rules {
        std::chrono::milliseconds deadline;
        int connectionsPerAddress;
    };

    /// A socket's two ends.
    struct Ends {
        int localPort;
        std::string address;
        int port;
    };

    ConnectionWatch(int port, int listeningSocket, Rules rules);
    ~ConnectionWatch();
    ConnectionWatch(const ConnectionWatch&) = delete;
    ConnectionWatch& operator=(const ConnectionWatch&) = delete;

    /// Between these two a request has arrived and is being answered, which may take its time.
    void begin(const std::string& address, int port);
    void end(const std::string& address, int port);

private:
    struct Connection {
        unsigned long inode;
        std::string address;
        std::string peer;
        Clock::time_point since;
    };

    void watch();
    /// The sockets of the port that are open, each with its inode.
    void look(const std::vector<std::tuple<int, unsigned long, Ends>>& open);

    int _port;
    int _listeningSocket;
    Rules _rules;
    std::mutex _mutex;
    std::condition_variable _wake;
    bool _isEnding = false;
    /// By peer ("address port"): those being answered, and the moment at which the last answer was given.
    std::set<std::string> _busy;
    std::map<std::string, Clock::time_point> _answered;
    /// By socket.
    std::map<int, Connection> _connections;
    std::thread _thread;
};

}  // namespace server
