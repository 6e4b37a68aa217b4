/*
 * Answers with the installed battery, or with one static unknown battery while the pointer is
 * null, so callers of Current need no null check.
 */
#include "platform/device/Battery.h"

namespace Platform {
namespace {

class UnknownBattery : public IBattery {
public:
    BatteryStatus Status() const override { return BatteryStatus::Unknown; }
    float Level() const override { return -1; }
};

const IBattery* installed = nullptr;

} // namespace

const IBattery& Battery::Current() {
    static UnknownBattery unknown;
    return installed ? *installed : unknown;
}

void Battery::Install(const IBattery* battery) { installed = battery; }

} // namespace Platform
