#pragma once

// Runs an HTTP test server on 127.0.0.1, on a free port, on its own thread, for as long as it lives.

#include <httplib.h>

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

} // namespace Platform::Testing
