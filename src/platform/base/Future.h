#pragma once

// A value that arrives later on the main thread, and the promise through which it arrives. Both are for the
// main thread only; a worker completes a promise by posting the completion to the MainThreadQueue.
//
// A coroutine awaits a Future. If the coroutine is destroyed while it waits, the promise's cancel action runs,
// so the work behind it can stop; a completion after that is ignored.

#include "platform/base/Task.h"

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

namespace Platform {

template <class T> struct FutureState {
    std::optional<T> value;
    std::exception_ptr error;
    bool done = false;
    bool cancelled = false;
    Waiter waiter;
    std::function<void()> cancel;
};

template <> struct FutureState<void> {
    bool value = false;
    std::exception_ptr error;
    bool done = false;
    bool cancelled = false;
    Waiter waiter;
    std::function<void()> cancel;
};

template <class T> class Future {
public:
    explicit Future(std::shared_ptr<FutureState<T>> state) : _state(std::move(state)) {}

    bool Done() const { return _state->done; }

    class Awaiter {
    public:
        explicit Awaiter(std::shared_ptr<FutureState<T>> state) : _state(std::move(state)) {}
        Awaiter(Awaiter&&) = default;
        ~Awaiter() {
            if (_state && !_state->done && _state->waiter) {
                _state->waiter = {};
                _state->cancelled = true;
                if (auto cancel = std::move(_state->cancel)) cancel();
            }
        }
        bool await_ready() const noexcept { return _state->done; }
        template <class P> void await_suspend(std::coroutine_handle<P> handle) { _state->waiter = Waiter(handle); }
        T await_resume() {
            _state->waiter = {};
            if (_state->error) std::rethrow_exception(_state->error);
            if constexpr (!std::is_void_v<T>) return std::move(*_state->value);
        }

    private:
        std::shared_ptr<FutureState<T>> _state;
    };

    Awaiter operator co_await() const { return Awaiter(_state); }

private:
    std::shared_ptr<FutureState<T>> _state;
};

template <class T> class Promise {
public:
    Promise() : _state(std::make_shared<FutureState<T>>()) {}

    Future<T> GetFuture() const { return Future<T>(_state); }
    // Called when the awaiting coroutine goes away before completion.
    void OnCancel(std::function<void()> cancel) { _state->cancel = std::move(cancel); }
    bool Cancelled() const { return _state->cancelled; }

    template <class U = T>
        requires(!std::is_void_v<U>)
    void Complete(U value) const {
        if (_state->done) return;
        _state->value.emplace(std::move(value));
        Finish();
    }
    void Complete() const
        requires std::is_void_v<T>
    {
        if (_state->done) return;
        _state->value = true;
        Finish();
    }
    void Fail(std::exception_ptr error) const {
        if (_state->done) return;
        _state->error = std::move(error);
        Finish();
    }

private:
    void Finish() const {
        _state->done = true;
        _state->cancel = nullptr;
        if (auto waiter = std::exchange(_state->waiter, {})) waiter.Resume();
    }

    std::shared_ptr<FutureState<T>> _state;
};

} // namespace Platform
