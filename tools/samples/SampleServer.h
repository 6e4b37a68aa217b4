#pragma once

#include <httplib.h>

#include <filesystem>
#include <string>
#include <thread>

namespace Samples {

// Serves a sample collection on a free loopback port, the way a media host and the app's web site would:
//
// - the feed and the media-info documents, with the placeholder for the host replaced by this server's address;
// - the media files, with byte ranges (206, and 416 for a range past the end), so that a player can seek;
// - an entity tag and a modification time on every answer, and 304 for a request whose If-None-Match or
//   If-Modified-Since shows that it holds the file already;
// - the terms and privacy pages under /static/.
//
// Only files inside the folder are served; anything else is 404. Threads: the server answers on its own;
// Start and Stop are called from one thread.
class SampleServer {
public:
    explicit SampleServer(std::filesystem::path folder);
    ~SampleServer();
    SampleServer(const SampleServer&) = delete;
    SampleServer& operator=(const SampleServer&) = delete;

    // Binds 127.0.0.1 on a free port and starts answering; throws std::runtime_error when it cannot.
    void Start();
    // Stops answering and waits for the server's thread.
    void Stop();
    // Such as "http://127.0.0.1:41234", once started.
    std::string Address() const;

private:
    void Answer(const httplib::Request& request, httplib::Response& response);
    void AnswerPage(const httplib::Request& request, httplib::Response& response, std::string_view title,
                    std::string_view body);

    std::filesystem::path _folder;
    httplib::Server _server;
    int _port = 0;
    std::thread _thread;
};

} // namespace Samples
