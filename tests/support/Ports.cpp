/*
 * Finds and probes TCP ports on the loopback address with short-lived sockets that are closed
 * before each function returns.
 */
#include "tests/support/Ports.h"

#include <cstdint>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

}  // namespace

int freePort() {
    int probe = socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system choose; getsockname then writes the chosen port back into address, in
    // network byte order.
    sockaddr_in address = loopback(0);
    socklen_t length = sizeof address;
    const bool bound = bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0 &&
                       getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    close(probe);
    return bound ? ntohs(address.sin_port) : 0;
}

bool listening(int port) {
    int client = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address = loopback(port);
    // A successful probe is a real connection, which the server sees open and close at once.
    const bool up = connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(client);
    return up;
}
