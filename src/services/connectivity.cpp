/*
 * Asks the system resolver for any address of a host, IPv4 or IPv6, and reports only whether the
 * lookup succeeded.
 */
#include "services/connectivity.h"

#include <netdb.h>
#include <sys/socket.h>

namespace tess {

bool CanResolveHost(const std::string& host) {
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    const int result = ::getaddrinfo(host.c_str(), nullptr, &hints, &found);
    if (found != nullptr) ::freeaddrinfo(found);
    return result == 0;
}

}  // namespace tess
