#pragma once

// A request in flight, as its starter sees it. Main thread only.

#include "platform/base/Future.h"
#include "platform/base/OperationCancelled.h"
#include "platform/net/HttpResponse.h"

#include <cstdint>
#include <memory>

namespace Platform {

// What an awaiter of a call gets once the call was cancelled through HttpCall::Cancel.
class HttpCancelled : public OperationCancelled {
public:
    HttpCancelled() : OperationCancelled("The request was cancelled") {}
};

// A copyable handle; dropping it neither cancels nor keeps the request.
class HttpCall {
public:
    struct State {
        Promise<HttpResponse> promise;
        std::uint64_t id = 0;
        bool finished = false;
        bool cancelled = false;

        // Hands the outcome to the awaiter, unless the call was cancelled meanwhile.
        void Deliver(HttpResponse response);
    };

    explicit HttpCall(std::shared_ptr<State> state) : _state(std::move(state)) {}

    // The outcome, always as an HttpResponse (see HttpResponse.h); may be awaited once. When the awaiting
    // coroutine is destroyed first, the transfer stops and nothing is delivered.
    Future<HttpResponse> Result() const { return _state->promise.GetFuture(); }
    // Stops the transfer; no response is delivered. A coroutine awaiting Result() resumes in a later
    // MainThreadQueue run with HttpCancelled. No effect once the outcome was delivered.
    void Cancel();
    bool Finished() const { return _state->finished; }

private:
    std::shared_ptr<State> _state;
};

} // namespace Platform
