#pragma once

#include "platform/base/Task.h"

namespace Wendle {

// A command that runs to completion inside the dispatch of its signal. A command is created and member-injected
// afresh for every signal, so it keeps no state between signals.
template <class TRequest> class ICommand {
public:
    virtual ~ICommand() = default;
    virtual void Execute(const TRequest& e) = 0;
};

// A command whose work goes on after the dispatch. The part of Execute before its first wait runs inside the
// dispatch; the rest resumes later on the main thread. It takes the request by value, so its coroutine owns a
// copy.
template <class TRequest> class IAsyncCommand {
public:
    virtual ~IAsyncCommand() = default;
    virtual Platform::Task<> Execute(TRequest request) = 0;
};

} // namespace Wendle
