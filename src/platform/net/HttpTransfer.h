#pragma once

// One GET in flight: its libcurl easy handle, the answer as it arrives, and the watch on a silent server.
// Internal to the client. Created, driven and destroyed on the HTTP worker thread only.

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

struct curl_slist;

namespace Platform {

class HttpTransfer {
public:
    using Clock = std::chrono::steady_clock;

    // Sets the easy handle up. `proxy`: absent leaves the choice to the transport's reading of the environment,
    // empty means a direct connection, anything else is the proxy's address. Throws std::runtime_error when the
    // transport refuses a setting.
    HttpTransfer(std::uint64_t id, HttpRequest request, const std::optional<std::string>& proxy);
    ~HttpTransfer();
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;

    std::uint64_t Id() const { return _id; }
    // libcurl's easy handle (a CURL*), owned here; its CURLOPT_PRIVATE points back to this transfer.
    void* Handle() const { return _handle.get(); }

    // When the silence limit runs out, if the transfer is connected and waiting for bytes.
    std::optional<Clock::time_point> SilenceDeadline() const;
    // True when the server has been silent too long; the transfer must then be removed and finished.
    bool CheckSilence(Clock::time_point now);
    // The outcome, once the transport reported `result` (a CURLcode) or the transfer was stopped.
    HttpResponse Finish(int result);

    // Called by the transport's callbacks. Returning false aborts the transfer.
    bool OnHeaderLine(std::string_view line);
    bool OnBody(std::string_view bytes);
    void OnConnected();

private:
    struct EasyCleanup {
        void operator()(void* handle) const;
    };
    struct ListFree {
        void operator()(curl_slist* list) const;
    };

    void Configure(const std::optional<std::string>& proxy);
    // Host and port of the hop in progress, for failure texts.
    std::string Where() const;
    std::string Describe(int result) const;

    std::uint64_t _id;
    HttpRequest _request;
    std::unique_ptr<void, EasyCleanup> _handle;
    std::unique_ptr<curl_slist, ListFree> _headerList;

    HttpHeaders _headers;
    int _statusCode = 0;
    std::vector<std::uint8_t> _body;
    std::size_t _headerBytes = 0;
    // Our own reason to stop (too large, too quiet); it wins over the transport's report of the abort.
    std::string _failure;
    // The last redirect seen, and the server that sent it, to explain a redirect that is not followed.
    std::string _redirectTarget;
    std::string _redirectedBy;
    // Connected and waiting for bytes: only then does silence count.
    bool _connected = false;
    Clock::time_point _lastByte;
};

} // namespace Platform
