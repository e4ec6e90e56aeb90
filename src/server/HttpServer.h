#pragma once

#include <chrono>
#include <memory>

#include "server/Backend.h"
#include "server/Spool.h"

namespace server {

struct Listening {
    std::string host = "127.0.0.1";
    /// 0 for any that is free.
    int port = 0;
    /// PEM files. Without them the server speaks plain HTTP.
    FilePath certificate;
    FilePath key;
    /// A connection that has waited this long for its client, to bring a whole request or to read its answer, is cut.
    /// It waits from its opening or its last answer, and each `ConnectionLimits::FLOOR` of its body or its answer
    /// that its client sends or takes moves that on by a second, up to now: a body or an answer that keeps moving at
    /// `ConnectionLimits::MOVING`, or a few bytes under, is never cut, and one that stalls or trickles is. A head must
    /// come whole within it.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(30);
    /// Open connections, and what they buffer of requests and answers (with each TLS handshake's state while it goes
    /// on, and each answer from before it is made), in all; past these room is made as `ConnectionLimits` tells, and
    /// only then is a waiting connection shut. The connections are held below what the process may open, too.
    int connectionsInAll = 4096;
    std::size_t bytesInAll = 64 << 20;
    /// Where the bodies of requests on their way wait, past their first bytes, and large answers for their readers (see
    /// `Spool`), and how much they may hold there in all; none for a fresh folder in the system's temporary one, which
    /// goes when the server stops.
    FilePath uploadFolder;
    std::size_t uploadBytes = Spool::DEFAULT_BOUND;
};

/// The most connections that the process's limit of open files lets a server hold, besides its other files.
int mostConnections();

/// Puts a backend on a socket, for as long as it lives. A few threads carry every connection, each connection on a
/// strand of its own; only a request that has arrived whole takes one of a few workers, which answer it from the
/// backend, and only a TLS handshake's arithmetic takes one of a few handshakers. Workers, handshakers and the
/// database serve first the addresses that have used them least lately (`FairShare`).
class HttpServer {
public:
    /// Ready when it returns. Throws an IoError when the port or the certificate cannot be used.
    HttpServer(Backend& backend, const Listening& listening);
    ~HttpServer();
    HttpServer(const HttpServer&) = delete;
    HttpServer& operator=(const HttpServer&) = delete;

    /// Ends in "/".
    const std::string& url() const { return _url; }

private:
    class Serving;
    std::unique_ptr<Serving> _serving;
    std::string _url;
};

}  // namespace server
