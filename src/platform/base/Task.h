#pragma once

// Asynchronous tasks as C++20 coroutines, on the main thread.
//
// A Task starts at once, runs in its caller until its first wait, and resumes on the main thread when what it
// waits for is done. It owns its coroutine: destroying a suspended Task destroys the coroutine, and with it
// whatever it awaits, which cancels that work. A coroutine takes copies of its arguments (pass by value).
//
// A stop (TaskControl::stopped) is shared by a task and the tasks it awaits; a stopped task is never resumed
// again and is destroyed by its owner at a safe point, never while it runs.

#include "platform/base/Log.h"

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace Platform {

struct TaskControl {
    bool stopped = false;
};

class TaskPromiseBase {
public:
    std::suspend_never initial_suspend() noexcept { return {}; }
    void unhandled_exception() noexcept { _error = std::current_exception(); }

    bool Stopped() const { return _control->stopped; }
    const std::shared_ptr<TaskControl>& Control() const { return _control; }
    void ShareControl(std::shared_ptr<TaskControl> control) { _control = std::move(control); }

    std::coroutine_handle<> continuation;
    bool detached = false;

protected:
    void RethrowIfFailed() const {
        if (_error) std::rethrow_exception(_error);
    }
    friend struct TaskFinalAwaiter;
    std::exception_ptr _error;
    std::shared_ptr<TaskControl> _control = std::make_shared<TaskControl>();
};

struct TaskFinalAwaiter {
    bool await_ready() noexcept { return false; }
    template <class P> std::coroutine_handle<> await_suspend(std::coroutine_handle<P> handle) noexcept {
        TaskPromiseBase& promise = handle.promise();
        if (promise.continuation) {
            if (promise.Stopped()) return std::noop_coroutine();
            return promise.continuation;
        }
        if (promise.detached) {
            if (promise._error) {
                try {
                    std::rethrow_exception(promise._error);
                } catch (...) {
                    Log::CurrentException("[Task]");
                }
            }
            handle.destroy();
        }
        return std::noop_coroutine();
    }
    void await_resume() noexcept {}
};

template <class T = void> class Task;

template <class T> class TaskPromise : public TaskPromiseBase {
public:
    Task<T> get_return_object();
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    template <class U> void return_value(U&& value) { _value.emplace(std::forward<U>(value)); }
    T TakeResult() {
        RethrowIfFailed();
        return std::move(*_value);
    }

private:
    std::optional<T> _value;
};

template <> class TaskPromise<void> : public TaskPromiseBase {
public:
    Task<void> get_return_object();
    TaskFinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void TakeResult() { RethrowIfFailed(); }
};

template <class T> class [[nodiscard]] Task {
public:
    using promise_type = TaskPromise<T>;

    Task() = default;
    Task(Task&& other) noexcept : _handle(std::exchange(other._handle, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Reset();
            _handle = std::exchange(other._handle, {});
        }
        return *this;
    }
    ~Task() { Reset(); }

    bool Valid() const { return static_cast<bool>(_handle); }
    bool Done() const { return !_handle || _handle.done(); }
    TaskControl& Control() const { return *_handle.promise().Control(); }
    std::shared_ptr<TaskControl> SharedControl() const { return _handle.promise().Control(); }

    // Lets the task run on by itself: it frees itself when it ends, and an exception it ends with is logged.
    void Detach() {
        if (!_handle) return;
        if (_handle.done()) {
            try {
                (void)_handle.promise().TakeResult();
            } catch (...) {
                Log::CurrentException("[Task]");
            }
            Reset();
            return;
        }
        _handle.promise().detached = true;
        _handle = {};
    }

    // The result of a finished task; rethrows the exception it ended with.
    T Result() { return _handle.promise().TakeResult(); }

    bool await_ready() const noexcept { return Done(); }
    template <class P> void await_suspend(std::coroutine_handle<P> awaiting) {
        auto& promise = _handle.promise();
        promise.continuation = awaiting;
        promise.ShareControl(awaiting.promise().Control());
    }
    T await_resume() { return _handle.promise().TakeResult(); }

private:
    friend class TaskPromise<T>;
    explicit Task(std::coroutine_handle<promise_type> handle) : _handle(handle) {}
    void Reset() {
        if (_handle) _handle.destroy();
        _handle = {};
    }

    std::coroutine_handle<promise_type> _handle;
};

template <class T> Task<T> TaskPromise<T>::get_return_object() {
    return Task<T>(std::coroutine_handle<TaskPromise<T>>::from_promise(*this));
}

inline Task<void> TaskPromise<void>::get_return_object() {
    return Task<void>(std::coroutine_handle<TaskPromise<void>>::from_promise(*this));
}

// A suspended coroutine that something else will resume, with its promise to ask whether it was stopped.
// Awaiters keep one while they wait.
class Waiter {
public:
    Waiter() = default;
    template <class P> explicit Waiter(std::coroutine_handle<P> handle)
        : _handle(handle), _promise(&handle.promise()) {}

    explicit operator bool() const { return static_cast<bool>(_handle); }
    bool Stopped() const { return _promise && _promise->Stopped(); }
    // Resumes the coroutine unless it was stopped meanwhile.
    void Resume() const {
        if (_handle && !Stopped()) _handle.resume();
    }

private:
    std::coroutine_handle<> _handle;
    TaskPromiseBase* _promise = nullptr;
};

} // namespace Platform
