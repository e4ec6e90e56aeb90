#pragma once

#include <cstdint>

namespace platform {

/// Of what this end of a TCP connection has sent, the bytes that its peer has acknowledged, as the system counts them:
/// what has reached the other end, however much of it still waits there to be read. 0 when the socket cannot say.
std::uint64_t bytesAcknowledged(int socket);
/// Of what its peer has sent, the bytes that this end has received, as the system counts them: read or not yet. 0 when
/// the socket cannot say.
std::uint64_t bytesReceived(int socket);

}  // namespace platform
