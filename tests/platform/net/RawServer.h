#pragma once

// A one-trick server on 127.0.0.1 for the failures a proper HTTP server will not commit: it reads each
// request's head, writes a fixed reply and then ends the connection as told. Connections are served one after
// another on its own thread.

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

namespace Platform::Testing {

class RawServer {
public:
    enum class Ending {
        CutOff, // an orderly close, whatever the reply promised
        Reset,  // a TCP reset
        Silent, // nothing more, until the client gives up
    };

    RawServer(std::string reply, Ending ending);
    ~RawServer();
    RawServer(const RawServer&) = delete;
    RawServer& operator=(const RawServer&) = delete;

    int Port() const { return _port; }
    // Connections accepted so far.
    int Accepted() const { return _accepted; }
    // Whether a client closed a connection before the server ended it.
    bool ClientLeft() const { return _clientLeft; }
    // The request line and fields of the last request read.
    std::string LastHead() const;

private:
    void Serve();
    void Answer(int connection);

    std::string _reply;
    Ending _ending;
    int _listener = -1;
    int _port = 0;
    std::atomic<int> _accepted = 0;
    std::atomic<bool> _clientLeft = false;
    std::atomic<bool> _stopping = false;
    mutable std::mutex _lock; // guards _lastHead
    std::string _lastHead;
    std::thread _thread;
};

} // namespace Platform::Testing
