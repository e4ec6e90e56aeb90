#pragma once

#include <thread>

#include "server/Backend.h"
#include "server/ConnectionWatch.h"

namespace httplib {
class Server;
}

namespace server {

struct Listening {
    std::string host = "127.0.0.1";
    /// 0 for any that is free.
    int port = 0;
    /// PEM files. Without them the server speaks plain HTTP.
    FilePath certificate;
    FilePath key;
    /// A connection has this long to bring a whole request, from its opening or its last answer.
    std::chrono::milliseconds requestDeadline = std::chrono::seconds(30);
    /// Connections of one address that are not being answered; past these those that have waited longest are shut.
    int connectionsPerAddress = 16;
};

/// Puts a backend on a socket, for as long as it lives.
class HttpServer {
public:
    /// Ready when it returns. Throws an IoError when the port or the certificate cannot be used.
    HttpServer(Backend& backend, const Listening& listening);
    ~HttpServer();

    /// Ends in "/".
    const std::string& url() const { return _url; }

private:
    std::unique_ptr<httplib::Server> _server;
    std::string _url;
    std::unique_ptr<ConnectionWatch> _watch;
    std::thread _listener;
};

}  // namespace server
