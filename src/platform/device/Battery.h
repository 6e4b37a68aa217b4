#pragma once

namespace Platform {

// The platform's battery states, by their numbers.
enum class BatteryStatus { Unknown = 0, Charging = 1, Discharging = 2, NotCharging = 3, Full = 4 };

// The device's own battery (not a mouse's or a headset's). Each read answers at once from a value that the
// platform keeps up to date. Main thread.
class IBattery {
public:
    virtual ~IBattery() = default;
    virtual BatteryStatus Status() const = 0;
    // 0 to 1, or below 0 when not known.
    virtual float Level() const = 0;
};

// The battery that the program installed at start-up; until then, and without one, Unknown at level -1.
class Battery {
public:
    static const IBattery& Current();
    // Not owned: it must outlive its use. Null goes back to the unknown battery.
    static void Install(const IBattery* battery);
};

} // namespace Platform
