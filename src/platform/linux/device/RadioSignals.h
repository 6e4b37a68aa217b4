#pragma once

#include <filesystem>
#include <optional>
#include <vector>

struct _GDBusConnection;

namespace Platform {

// One cell of a modem: whether the modem is registered on it, and its signal in levels 0 to 4.
struct CellReading {
    bool registered = false;
    int level = 0;

    bool operator==(const CellReading&) const = default;
};

// The Wi-Fi and cellular signals, read from the network and modem services on the system bus and, for
// Wi-Fi without the network service, from the kernel's wireless table. Blocking calls with short timeouts:
// for a worker thread only.
class RadioSignals {
public:
    // Longest wait for one answer of a service.
    static constexpr int CallTimeoutMilliseconds = 1000;

    // The strongest active Wi-Fi connection's signal in dBm; none without a connection. `bus` may be null.
    static std::optional<int> WifiRssi(_GDBusConnection* bus, const std::filesystem::path& wirelessTable);
    // The modems' cells; none when no modem service runs.
    static std::optional<std::vector<CellReading>> Cells(_GDBusConnection* bus);

    // The network service's strength (percent) as dBm, and a cell's signal quality (percent) as a level 0..4.
    static int RssiFromStrength(int percent);
    static int LevelFromQuality(int percent);
};

} // namespace Platform
