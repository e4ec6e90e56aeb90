#pragma once

#include <cstdint>

namespace server {

/// Of what this end of a TCP connection has sent, the bytes that its peer has acknowledged, as the system counts them:
/// what has reached the client, however much of it still waits in the server's socket. 0 when the socket cannot say.
std::uint64_t bytesAcknowledged(int socket);

}  // namespace server
