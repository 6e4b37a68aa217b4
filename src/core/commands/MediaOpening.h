#pragma once

#include <cstdint>

namespace Vesk::Commands {

// Which opening of a medium is the one the user waits for. Opening a medium can wait (for a media-info document,
// for a video's stored frame size); meanwhile the user may open another one or go home. Each opening takes a
// ticket, and an opening whose ticket is no longer the latest neither stages its medium nor clears the loading
// flag, which belongs to the newer one. Main thread only.
class MediaOpening {
public:
    // A new ticket, which supersedes every earlier one.
    static std::uint64_t Begin() { return ++_latest; }
    // Supersedes every ticket without starting an opening: going home.
    static void Supersede() { ++_latest; }
    static bool IsLatest(std::uint64_t ticket) { return ticket == _latest; }
    // The latest ticket; it changes whenever an opening begins.
    static std::uint64_t Latest() { return _latest; }

private:
    static inline std::uint64_t _latest = 0;
};

} // namespace Vesk::Commands
