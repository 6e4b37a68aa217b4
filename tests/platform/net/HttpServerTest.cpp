#include "HttpServerTest.h"

#include <fmt/format.h>

#include <chrono>
#include <thread>

namespace Platform::Testing {
namespace {

std::string Gzip(const std::string& text) {
    httplib::detail::gzip_compressor compressor;
    std::string packed;
    compressor.compress(text.data(), text.size(), true, [&](const char* data, size_t length) {
        packed.append(data, length);
        return true;
    });
    return packed;
}

// Octet streams, which the server leaves uncompressed, except where compression is the point.
constexpr const char* Bytes = "application/octet-stream";

} // namespace

HttpServerTest::HttpServerTest() {
    Log::SetLevel(LogLevel::Debug);
    _logListener = std::make_unique<Log::ListenerScope>([this](LogLevel, std::string_view line) {
        std::lock_guard lock(_logLock);
        _logLines.emplace_back(line);
    });
    AddRoutes();
    // One request to a connection, so that stopping the server never waits for idle connections to time out.
    _server.set_keep_alive_max_count(1);
    _running = std::make_unique<LocalServer>(_server);
}

HttpServerTest::~HttpServerTest() {
    _running.reset();
    _logListener.reset();
    Log::SetLevel(LogLevel::Info);
    for (const std::string& line : _logLines) EXPECT_EQ(line.find(Secret), std::string::npos) << line;
}

std::string HttpServerTest::Url(std::string_view path) const {
    return fmt::format("http://user:{}@127.0.0.1:{}{}", Secret, Port(), path);
}

std::string HttpServerTest::Where() const { return fmt::format("127.0.0.1:{}", Port()); }

void HttpServerTest::AddRoutes() {
    using httplib::Request;
    using httplib::Response;

    _server.Get("/fields", [](const Request&, Response& response) {
        response.set_header("ETag", "\"v1\"");
        response.set_header("x-MiXeD-cAsE", "Yes");
        response.set_content("hello", Bytes);
    });
    _server.Get("/etag", [](const Request& request, Response& response) {
        if (request.has_header("If-Modified-Since")) {
            response.status = 400; // an empty validator must not be sent at all
        } else if (request.get_header_value("If-None-Match") == "\"v1\"") {
            response.status = 304;
        } else {
            response.set_header("ETag", "\"v1\"");
            response.set_content("fresh", Bytes);
        }
    });
    _server.Get("/agent", [](const Request& request, Response& response) {
        response.set_content(request.get_header_value("User-Agent"), Bytes);
    });
    _server.Get(R"(/hop/(\d+))", [](const Request& request, Response& response) {
        const int left = std::stoi(request.matches[1]);
        if (left == 0)
            response.set_content("arrived", Bytes);
        else
            response.set_redirect(fmt::format("/hop/{}", left - 1));
    });
    _server.Get("/loop", [](const Request&, Response& response) { response.set_redirect("/loop"); });
    _server.Get("/to-ftp", [this](const Request&, Response& response) {
        response.set_redirect(fmt::format("ftp://127.0.0.1:{}/file", Port()));
    });
    _server.Get("/to-file", [](const Request&, Response& response) { response.set_redirect("file:///etc/passwd"); });
    _server.Get(R"(/bytes/(\d+))", [](const Request& request, Response& response) {
        response.set_content(std::string(std::stoul(request.matches[1]), 'x'), Bytes);
    });
    _server.Get("/endless", [](const Request&, Response& response) {
        response.set_chunked_content_provider(Bytes, [](size_t, httplib::DataSink& sink) {
            const std::string chunk(std::size_t{16} * 1024, 'x');
            return sink.write(chunk.data(), chunk.size());
        });
    });
    _server.Get("/gzip", [](const Request& request, Response& response) {
        if (request.get_header_value("Accept-Encoding").find("gzip") == std::string::npos) {
            response.status = 406;
            return;
        }
        response.set_header("Content-Encoding", "gzip");
        response.set_content(Gzip(std::string(20000, 'z') + "end"), Bytes);
    });
    _server.Get("/count", [this](const Request&, Response& response) {
        ++_counted;
        response.set_content("counted", Bytes);
    });
    // Six bytes, a tenth of a second apart: a slow answer that is never silent for long.
    _server.Get("/trickle", [this](const Request&, Response& response) {
        const int now = ++_concurrent;
        for (int most = _mostConcurrent; now > most && !_mostConcurrent.compare_exchange_weak(most, now);) {
        }
        response.set_chunked_content_provider(Bytes, [this, sent = 0](size_t, httplib::DataSink& sink) mutable {
            if (sent == 6) {
                --_concurrent;
                sink.done();
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(100)); // the server's pace, not a test's wait
            ++sent;
            return sink.write("x", 1);
        });
    });
}

} // namespace Platform::Testing
