/*
 * Turns a caller's address into the text it is counted under, one for a whole IPv6 network.
 */
#include "server/CallerAddress.h"

#include <algorithm>

namespace server {

std::string callerAddress(const boost::asio::ip::address& address) {
    if (address.is_v4()) return address.to_string();
    const boost::asio::ip::address_v6 v6 = address.to_v6();
    // Must come before the masking below, which would make every mapped address "::/64".
    if (v6.is_v4_mapped()) return boost::asio::ip::make_address_v4(boost::asio::ip::v4_mapped, v6).to_string();
    boost::asio::ip::address_v6::bytes_type network = v6.to_bytes();
    std::fill(network.begin() + 8, network.end(), 0);
    return boost::asio::ip::address_v6(network).to_string() + "/64";
}

}  // namespace server
