#pragma once

// A fixture with an HTTP server on loopback that knows the routes the client tests need, and a log reader that
// fails the test when a password reaches the log.

#include "LocalServer.h"

#include "platform/base/Log.h"

#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace Platform::Testing {

class HttpServerTest : public testing::Test {
protected:
    // Every address of these tests carries it as its password, so that the log and the failure texts can be
    // searched for it.
    static constexpr std::string_view Secret = "s3cr3t";

    HttpServerTest();
    ~HttpServerTest() override;

    // An address of the test server, with a user name and password.
    std::string Url(std::string_view path) const;
    int Port() const { return _running->Port(); }
    // The text between the server's host and its path in an answer's failure texts.
    std::string Where() const;

    httplib::Server _server;
    // Requests that reached "/count".
    std::atomic<int> _counted = 0;
    // Requests in "/trickle" at once, now and at most.
    std::atomic<int> _concurrent = 0;
    std::atomic<int> _mostConcurrent = 0;

private:
    void AddRoutes();

    std::unique_ptr<LocalServer> _running;
    std::mutex _logLock;
    std::vector<std::string> _logLines;
    std::unique_ptr<Log::ListenerScope> _logListener;
};

} // namespace Platform::Testing
