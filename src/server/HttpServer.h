#pragma once

#include <thread>

#include "server/Backend.h"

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
    std::thread _listener;
};

}  // namespace server
