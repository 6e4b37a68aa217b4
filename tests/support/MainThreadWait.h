#pragma once

#include "platform/base/MainThreadQueue.h"

#include <chrono>
#include <functional>
#include <thread>

// Runs what workers hand to the main thread until the condition holds; false when it still does not after
// the limit, which only a fault reaches.
inline bool PumpUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds limit = std::chrono::seconds(30)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    for (;;) {
        Platform::MainThreadQueue::Instance().RunPending();
        if (condition()) return true;
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}
