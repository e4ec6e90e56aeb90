#include "platform/net/TcpCounts.h"

// The system's own header, whose account of a connection goes further than the C library's: the two cannot meet in one
// file, so this one is built apart.
#include <linux/tcp.h>
#include <netinet/in.h>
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

}  // namespace platform
