#include "platform/net/HttpCall.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpWorker.h"

namespace Platform {

void HttpCall::State::Deliver(HttpResponse response) {
    if (cancelled || promise.Cancelled()) return;
    finished = true;
    promise.Complete(std::move(response));
}

void HttpCall::Cancel() {
    if (_state->finished || _state->cancelled) return;
    _state->cancelled = true;
    // A request refused before sending never reached the worker.
    if (_state->id != 0) HttpWorker::Instance().Cancel(_state->id);
    // Resumed from the queue rather than from inside Cancel, so that the canceller's own state settles first.
    MainThreadQueue::Instance().Post([state = _state] {
        state->finished = true;
        state->promise.Fail(std::make_exception_ptr(HttpCancelled()));
    });
}

} // namespace Platform
