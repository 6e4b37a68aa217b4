/*
 * Finds the system's battery among the kernel's supply folders and turns its small text files into
 * a status and a level. Read() picks the supply; the helpers treat an unreadable file as empty
 * text, which ends as an unknown value and not as an error.
 */
#include "platform/linux/device/PowerSupply.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <set>
#include <string>

namespace Platform {
namespace {

std::string ReadLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    std::getline(in, line);
    while (!line.empty() && (line.back() == '\n' || line.back() == ' ')) line.pop_back();
    return line;
}

BatteryStatus StatusFrom(const std::string& text) {
    if (text == "Charging") return BatteryStatus::Charging;
    if (text == "Discharging") return BatteryStatus::Discharging;
    if (text == "Not charging") return BatteryStatus::NotCharging;
    if (text == "Full") return BatteryStatus::Full;
    return BatteryStatus::Unknown;
}

// Turns "87" into 0.87 and limits "250" to 1. Text without a leading number, or with one too large
// for an int, gives -1, the mark for an unknown level.
float LevelFrom(const std::filesystem::path& supply) {
    const std::string capacity = ReadLine(supply / "capacity");
    int percent = -1;
    const auto [end, error] = std::from_chars(capacity.data(), capacity.data() + capacity.size(), percent);
    if (error != std::errc() || end == capacity.data()) return -1;
    return static_cast<float>(std::clamp(percent, 0, 100)) / 100.0f;
}

} // namespace

BatteryReading PowerSupply::Read(const std::filesystem::path& folder) {
    std::error_code error;
    // Names in order, so that the same battery is chosen every time.
    std::set<std::filesystem::path> supplies;
    // With the error code, a folder that is missing or cannot be opened yields no entries instead
    // of throwing.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) supplies.insert(entry.path());
    for (const auto& supply : supplies) {
        if (ReadLine(supply / "type") != "Battery") continue;
        // A device's own battery (a mouse, a headset) says so; the system's says "System" or nothing.
        if (ReadLine(supply / "scope") == "Device") continue;
        // The first match is final, even when its status or capacity cannot be read.
        return {StatusFrom(ReadLine(supply / "status")), LevelFrom(supply)};
    }
    return {};
}

} // namespace Platform
