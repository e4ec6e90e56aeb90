#pragma once

#include <cstddef>
#include <cstdint>

namespace platform {

/// Of what this end of a TCP connection has sent, the bytes that its peer has acknowledged, as the system counts them:
/// what has reached the other end, however much of it still waits there to be read. 0 when the socket cannot say.
std::uint64_t bytesAcknowledged(int socket);
/// Of what its peer has sent, the bytes that this end has received, as the system counts them: read or not yet. 0 when
/// the socket cannot say.
std::uint64_t bytesReceived(int socket);
/// Bytes that the socket's buffer takes now without waiting, as far as the system tells: its size less what it holds
/// unsent or unacknowledged, and an eighth of it for the system's own keeping. `unknown` when the socket cannot say.
std::size_t roomToSend(int socket, std::size_t unknown);

}  // namespace platform
