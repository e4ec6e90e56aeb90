#pragma once

#include <boost/asio/ip/address.hpp>
#include <string>

namespace server {

/// The network address by which a caller's calls are counted and shared (its logins an hour, its wrong codes, its
/// turns): an IPv4 address as it is, one mapped into IPv6 too, and of an IPv6 address its first 64 bits, such as
/// "2001:db8:1:2::/64". That is the network that a home, a phone or a hosted machine is given, and it may take any
/// address within it, as many as it likes.
std::string callerAddress(const boost::asio::ip::address& address);

}  // namespace server
