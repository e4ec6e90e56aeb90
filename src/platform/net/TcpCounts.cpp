#include "platform/net/TcpCounts.h"

// The system's own header, whose account of a connection goes further than the C library's: the two cannot meet in one
// file, so this one is built apart.
#include <linux/sockios.h>
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/ioctl.h>
#include <sys/socket.h>

#include <cstddef>

namespace platform {

std::uint64_t bytesAcknowledged(int socket) {
    tcp_info account{};
    socklen_t size = sizeof account;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &account, &size) != 0) return 0;
    return size >= offsetof(tcp_info, tcpi_bytes_acked) + sizeof account.tcpi_bytes_acked ? account.tcpi_bytes_acked
                                                                                          : 0;
}

std::uint64_t bytesReceived(int socket) {
    tcp_info account{};
    socklen_t size = sizeof account;
    if (getsockopt(socket, IPPROTO_TCP, TCP_INFO, &account, &size) != 0) return 0;
    return size >= offsetof(tcp_info, tcpi_bytes_received) + sizeof account.tcpi_bytes_received
               ? account.tcpi_bytes_received
               : 0;
}

std::size_t roomToSend(int socket, std::size_t unknown) {
    int buffer = 0, queued = 0;
    socklen_t size = sizeof buffer;
    if (getsockopt(socket, SOL_SOCKET, SO_SNDBUF, &buffer, &size) != 0 || ioctl(socket, SIOCOUTQ, &queued) != 0)
        return unknown;
    const int room = buffer - buffer / 8 - queued;
    return room > 0 ? static_cast<std::size_t>(room) : 0;
}

}  // namespace platform
