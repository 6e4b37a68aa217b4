#pragma once

#include <chrono>

namespace Platform {

// The source of real time, handed to the frame loop so that a test can step time exactly.
class IClock {
public:
    virtual ~IClock() = default;
    // Seconds since an arbitrary fixed start; never decreases.
    virtual double NowSeconds() const = 0;
};

class SteadyClock final : public IClock {
public:
    double NowSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
    }
};

// A clock that moves only when told to. Tests use it to step frames and time by hand.
class ManualClock final : public IClock {
public:
    double NowSeconds() const override { return _now; }
    void Advance(double seconds) { _now += seconds; }
    void Set(double seconds) { _now = seconds; }

private:
    double _now = 0;
};

} // namespace Platform
