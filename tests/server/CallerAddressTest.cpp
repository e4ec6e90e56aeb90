// The address by which the server counts a caller.

#include "server/CallerAddress.h"

#include <gmock/gmock.h>

namespace server {
namespace {

TEST(CallerAddressTest, CountsAnIpv6CallerByItsNetworkAndAnIpv4OneByItsAddressMappedOrNot) {
    const struct {
        const char* address;
        const char* caller;
    } cases[] = {
        {"203.0.113.7", "203.0.113.7"},
        {"127.0.0.1", "127.0.0.1"},
        // A server that listens on both kinds meets IPv4 callers so: each its own, not all one network.
        {"::ffff:203.0.113.7", "203.0.113.7"},
        {"::ffff:198.51.100.20", "198.51.100.20"},
        // Any address that a phone or a hosted machine takes in its network is that caller's.
        {"2001:db8:1:2:a:b:c:d", "2001:db8:1:2::/64"},
        {"2001:db8:1:2:ffff:ffff:ffff:ffff", "2001:db8:1:2::/64"},
        {"2001:db8:1:3::1", "2001:db8:1:3::/64"},
        {"::1", "::/64"},
        {"fe80::1c2b:3dff:fe4e:5f60", "fe80::/64"},
    };
    for (const auto& each : cases) {
        EXPECT_EQ(callerAddress(boost::asio::ip::make_address(each.address)), each.caller) << each.address;
    }
}

}  // namespace
}  // namespace server
