#pragma once

// Runs an HTTP test server on 127.0.0.1, on a free port, on its own thread, for as long as it lives; and finds a
// port on which nothing listens.

#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <thread>

namespace Platform::Testing {

class LocalServer {
public:
    explicit LocalServer(httplib::Server& server) : _server(server), _port(server.bind_to_any_port("127.0.0.1")) {
        if (_port <= 0) throw std::runtime_error("The test server found no free port");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~LocalServer() {
        // The socket listens from the bind on, but stop() only reaches a server whose loop has begun.
        while (!_server.is_running()) std::this_thread::yield();
        _server.stop();
        _thread.join();
    }
    LocalServer(const LocalServer&) = delete;
    LocalServer& operator=(const LocalServer&) = delete;

    int Port() const { return _port; }

private:
    httplib::Server& _server;
    int _port;
    std::thread _thread;
};

// A port of 127.0.0.1 that was free a moment ago and has no listener now, for a connection to be refused.
inline int ClosedPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    const bool bound = fd >= 0 && bind(fd, reinterpret_cast<sockaddr*>(&address), length) == 0 &&
                       getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length) == 0;
    if (fd >= 0) close(fd);
    if (!bound) throw std::runtime_error("The test found no free port");
    return ntohs(address.sin_port);
}

} // namespace Platform::Testing
