#pragma once

// Serves files from a loopback HTTP server, each address choosing how: with or without ranges, at a limited
// rate, stalling once, cutting the connection, or sending nothing. Its waits end when it stops.

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <thread>

class ClipServer {
public:
    struct Behaviour {
        bool ranges = true;
        double bytesPerSecond = 0;   // 0: as fast as it goes
        double stallAtFraction = -1; // sends nothing for stallSeconds on reaching this part of the file
        double stallSeconds = 0;
        double cutAtFraction = -1;     // closes a connection that began before this part on reaching it
        bool silent = false;           // sends the headers, then nothing
        double answerDelaySeconds = 0; // every answer waits this long before its headers, as a distant server
    };

    ClipServer() {
        _port = _server.bind_to_any_port("127.0.0.1");
        if (_port <= 0) throw std::runtime_error("the clip server found no free port");
        _thread = std::thread([this] { _server.listen_after_bind(); });
    }
    ~ClipServer() {
        _stopping = true;
        while (!_server.is_running()) std::this_thread::yield();
        _server.stop();
        _thread.join();
    }
    ClipServer(const ClipServer&) = delete;
    ClipServer& operator=(const ClipServer&) = delete;

    // The address that serves the file so.
    std::string Serve(const std::filesystem::path& file, Behaviour behaviour) {
        std::ifstream input(file, std::ios::binary);
        auto bytes = std::make_shared<const std::string>(std::istreambuf_iterator<char>(input),
                                                         std::istreambuf_iterator<char>());
        const std::string path = "/" + std::to_string(_routes++) + "/" + file.filename().string();
        auto stalled = std::make_shared<std::atomic<bool>>(false);
        _server.Get(path, [this, bytes, behaviour, stalled](const httplib::Request&, httplib::Response& response) {
            ++answers;
            if (behaviour.answerDelaySeconds > 0) Wait(behaviour.answerDelaySeconds);
            auto begun = std::make_shared<size_t>(std::string::npos); // where this response began
            const auto provide = [this, bytes, behaviour, stalled, begun](size_t offset, httplib::DataSink& sink) {
                if (*begun == std::string::npos) *begun = offset;
                if (behaviour.silent) return Wait(30), false;
                const size_t size = bytes->size();
                const size_t chunk = std::min<size_t>(4096, size - offset);
                const auto at = [size](double fraction) { return static_cast<size_t>(fraction * size); };
                if (behaviour.cutAtFraction >= 0 && *begun < at(behaviour.cutAtFraction) &&
                    offset >= at(behaviour.cutAtFraction))
                    return false;
                if (behaviour.stallAtFraction >= 0 && offset >= at(behaviour.stallAtFraction) &&
                    !stalled->exchange(true))
                    Wait(behaviour.stallSeconds);
                if (behaviour.bytesPerSecond > 0) Wait(chunk / behaviour.bytesPerSecond);
                sent += chunk;
                sink.write(bytes->data() + offset, chunk);
                return !_stopping.load();
            };
            if (!behaviour.ranges) {
                response.set_chunked_content_provider("video/mp4",
                                                      [provide, bytes](size_t offset, httplib::DataSink& sink) {
                                                          if (offset >= bytes->size()) {
                                                              sink.done();
                                                              return true;
                                                          }
                                                          return provide(offset, sink);
                                                      });
                return;
            }
            response.set_header("Accept-Ranges", "bytes");
            response.set_content_provider(
                bytes->size(), "video/mp4",
                [provide](size_t offset, size_t, httplib::DataSink& sink) { return provide(offset, sink); });
        });
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

    std::atomic<size_t> sent = 0; // bytes of bodies sent so far
    std::atomic<int> answers = 0; // requests answered so far

private:
    // Sleeps for that long, or until the server stops.
    void Wait(double seconds) const {
        const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (!_stopping && std::chrono::steady_clock::now() < end)
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }

    httplib::Server _server;
    int _port = 0;
    int _routes = 0;
    std::atomic<bool> _stopping = false;
    std::thread _thread;
};
