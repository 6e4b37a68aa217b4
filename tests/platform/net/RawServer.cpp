#include "RawServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <stdexcept>
#include <utility>

namespace Platform::Testing {
namespace {

// Each wait is this short, so that the server notices its own end quickly.
constexpr int PollMilliseconds = 20;

class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) close(_fd);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int Get() const { return _fd; }
    int Release() { return std::exchange(_fd, -1); }

private:
    int _fd;
};

bool Readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, PollMilliseconds) > 0;
}

} // namespace

RawServer::RawServer(std::string reply, Ending ending) : _reply(std::move(reply)), _ending(ending) {
    Descriptor listener(socket(AF_INET, SOCK_STREAM, 0));
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (listener.Get() < 0 || bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), length) != 0 ||
        listen(listener.Get(), 16) != 0 ||
        getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("The raw test server could not listen");
    _port = ntohs(address.sin_port);
    _listener = listener.Release();
    _thread = std::thread([this] { Serve(); });
}

RawServer::~RawServer() {
    _stopping = true;
    _thread.join();
    close(_listener);
}

std::string RawServer::LastHead() const {
    std::lock_guard lock(_lock);
    return _lastHead;
}

void RawServer::Serve() {
    while (!_stopping) {
        if (!Readable(_listener)) continue;
        Descriptor connection(accept(_listener, nullptr, nullptr));
        if (connection.Get() < 0) continue;
        ++_accepted;
        Answer(connection.Get());
    }
}

void RawServer::Answer(int connection) {
    std::string head;
    char buffer[4096];
    while (!_stopping && head.find("\r\n\r\n") == std::string::npos) {
        if (!Readable(connection)) continue;
        const auto count = recv(connection, buffer, sizeof(buffer), 0);
        if (count <= 0) {
            _clientLeft = true;
            return;
        }
        head.append(buffer, static_cast<std::size_t>(count));
    }
    {
        std::lock_guard lock(_lock);
        _lastHead = head;
    }
    if (!_reply.empty()) send(connection, _reply.data(), _reply.size(), MSG_NOSIGNAL);
    switch (_ending) {
    case Ending::CutOff: shutdown(connection, SHUT_RDWR); break;
    case Ending::Reset: {
        // A zero linger time turns the close into a reset.
        const linger abort{1, 0};
        setsockopt(connection, SOL_SOCKET, SO_LINGER, &abort, sizeof(abort));
        break;
    }
    case Ending::Silent:
        while (!_stopping) {
            if (!Readable(connection)) continue;
            if (recv(connection, buffer, sizeof(buffer), 0) <= 0) {
                _clientLeft = true;
                return;
            }
        }
        break;
    }
}

} // namespace Platform::Testing
