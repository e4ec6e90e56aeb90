#pragma once

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

namespace platform {

/// A relay on a free port of this machine to a server of it, as a poor link: each of the first `cuts` connections is
/// cut before any byte of an answer reaches its client, the others pass their bytes both ways. It ends its connections
/// when it goes.
class CuttingRelay {
public:
    enum class Cut {
        SHUT,          ///< once the whole of its first request has come
        RESET,         ///< the same, with a reset
        IN_HANDSHAKE,  ///< reset as soon as its first bytes have come, as a TLS hello
        /// Each of the next `cuts` answers, on a new connection or a kept one, is shut as its first bytes come: the
        /// server has acted on its request. For plain HTTP only.
        ANSWERED,
    };

    CuttingRelay(int targetPort, int cuts, Cut way = Cut::SHUT);
    ~CuttingRelay();
    CuttingRelay(const CuttingRelay&) = delete;
    CuttingRelay& operator=(const CuttingRelay&) = delete;

    /// "SCHEME://localhost:PORT" and the path.
    std::string url(std::string_view path = "/", std::string_view scheme = "http") const;
    /// Those that it has taken so far, cut or passed.
    int connections() const { return _connections; }
    /// The connections, or with ANSWERED the answers, that it has cut so far.
    int cuts() const { return _cuts; }
    /// Shuts every connection that it passes, as a link that drops, and cuts the next `count` that come.
    void dropAndCut(int count);
    /// The same, with a link that drops unseen: each connection that it passes stays open to its client until the
    /// client sends on it again, and is shut then, with no answer.
    void dropUnseenAndCut(int count);
    /// Cuts the next `count` that come, in place of those that it was to cut, and leaves the connections that it
    /// passes as they are.
    void cutNext(int count) { _cutsLeft = count; }

private:
    void listen(const std::stop_token& stop, Cut way);
    /// Whether the next connection or answer is cut.
    bool takeCut();

    int _targetPort;
    std::mutex _lock;
    std::atomic<int> _cutsLeft;
    std::atomic<int> _cuts = 0;
    int _socket = -1;
    int _port = 0;
    std::atomic<int> _connections = 0;
    /// How often the link has dropped unseen: a connection passed before the last drop is shut as its client sends.
    std::atomic<int> _drops = 0;
    /// Before the listener, which adds to them, so that they end after it.
    std::list<std::jthread> _passing;
    std::jthread _listener;
};

}  // namespace platform
