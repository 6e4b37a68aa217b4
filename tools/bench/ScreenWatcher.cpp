/*
 * Polls the screen through two grabbers and turns the grabs into frame numbers, times and change
 * counts. Frame decodes the number and is the base of the two waits and FramesShown. Changes and
 * LongestStill instead go through Watch, which compares raw pixels and needs no frame code. Every
 * call blocks its thread, and all share the grabbers' buffers.
 */
#include "bench/ScreenWatcher.h"

#include "bench/FrameCode.h"

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace Bench {

std::optional<int> ScreenWatcher::Frame() {
    // Tries the remembered row first, so the usual cost is one grab; -1 means that no row has been
    // found yet.
    if (row_ >= 0 && grabber_.Grab(row_)) {
        if (auto number = FrameCode::Read(grabber_.Row(0), grabber_.Width())) return number;
    }
    // The band's middle may be hidden behind controls; rows up to a tenth of the screen away also hold it.
    const int middle = grabber_.Height() / 2;
    const int reach = grabber_.Height() / 10;
    // Works outwards from the middle: on a 1080-row screen it tries 540, then 536 and 544, and so
    // on to 432 and 648.
    for (int offset = 0; offset <= reach; offset += 4) {
        for (int row : {middle - offset, middle + offset}) {
            if (!grabber_.Grab(row)) continue;
            if (auto number = FrameCode::Read(grabber_.Row(0), grabber_.Width())) {
                row_ = row;
                return number;
            }
        }
    }
    return std::nullopt;
}

std::optional<Clock::time_point> ScreenWatcher::WaitForPicture(Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        if (Frame()) return Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return std::nullopt;
}

std::optional<Clock::time_point> ScreenWatcher::WaitForFrame(int number, Clock::duration limit) {
    const auto deadline = Clock::now() + limit;
    while (Clock::now() < deadline) {
        // An empty result equals no number, so an unreadable grab just leads to another try.
        if (Frame() == number) return Clock::now();
        std::this_thread::sleep_for(std::chrono::milliseconds(4));
    }
    return std::nullopt;
}

std::set<int> ScreenWatcher::FramesShown(Clock::duration span, int rate) {
    std::set<int> shown;
    const auto period = std::chrono::nanoseconds(1'000'000'000 / rate);
    const auto end = Clock::now() + span;
    // Steps from the planned time, not from the present, so the time a grab takes does not add up
    // to a slower rate.
    for (auto next = Clock::now(); next < end; next += period) {
        if (auto number = Frame()) shown.insert(*number);
        std::this_thread::sleep_until(next + period);
    }
    return shown;
}

template <typename Changed> void ScreenWatcher::Watch(Clock::time_point end, Line line, Changed changed) {
    ScreenGrabber& grabber = line == Line::MiddleRow ? grabber_ : column_;
    // The column a fifth of the way in crosses the first card of a grid of one to three, not a gap.
    const int top = line == Line::MiddleRow ? grabber.Height() / 2 : 0;
    const int left = line == Line::MiddleRow ? 0 : grabber.Width() / 5;
    const size_t bytes = (line == Line::MiddleRow ? grabber.Width() : grabber.Height()) * sizeof(uint32_t);
    std::vector<uint32_t> last(bytes / sizeof(uint32_t));
    std::vector<uint32_t> now(last.size());
    bool first = true;
    while (Clock::now() < end) {
        if (grabber.Grab(top, left)) {
            if (line == Line::MiddleRow) {
                std::memcpy(now.data(), grabber.Row(0), bytes);
            } else {
                // The column grabber must hold the screen's full height, since one pixel is taken
                // from each row.
                for (size_t y = 0; y < now.size(); ++y) now[y] = grabber.Row(static_cast<int>(y))[0];
            }
            // The first grab is only the baseline. A failed grab leaves it in place, so the next
            // good one is compared with the last good one.
            if (!first && now != last) changed(Clock::now());
            std::swap(now, last);
            first = false;
        }
        std::this_thread::sleep_for(std::chrono::microseconds(1500));
    }
}

int ScreenWatcher::Changes(Clock::duration span, Line line) {
    int changes = 0;
    Watch(Clock::now() + span, line, [&](Clock::time_point) { ++changes; });
    return changes;
}

Clock::duration ScreenWatcher::LongestStill(Clock::duration span) {
    auto last = Clock::now();
    Clock::duration longest{};
    Watch(last + span, Line::MiddleRow, [&](Clock::time_point at) {
        longest = std::max(longest, at - last);
        last = at;
    });
    // Counts the stretch after the last change too: changes at 100 and 400 ms in a 1000 ms span
    // give 600 ms, and no change gives the whole span.
    return std::max(longest, Clock::now() - last);
}

} // namespace Bench
