#pragma once

#include "bench/Process.h"
#include "bench/ScreenGrabber.h"

#include <optional>
#include <set>

namespace Bench {

// Watches the screen for the frame code: which frame is showing, how many distinct frames reach the screen,
// how often the picture changes at all. Grabs one row at a time, where the band was last found.
class ScreenWatcher {
public:
    // Which line of the screen to watch for changes: a row for what moves sideways, a column for what scrolls.
    enum class Line { MiddleRow, Column };

    // `row` grabs whole rows, one at a time; `column` whole columns.
    ScreenWatcher(ScreenGrabber& row, ScreenGrabber& column) : grabber_(row), column_(column) {}

    // The frame number showing now, searching the rows near the middle when the last row no longer holds it.
    std::optional<int> Frame();
    // Waits until any frame code shows; its time, or nothing after `limit`.
    std::optional<Clock::time_point> WaitForPicture(Clock::duration limit);
    // Waits until frame `number` shows; its time, or nothing after `limit`.
    std::optional<Clock::time_point> WaitForFrame(int number, Clock::duration limit);
    // The distinct frame numbers that showed during `span`, grabbing at `rate` grabs a second.
    std::set<int> FramesShown(Clock::duration span, int rate);
    // How many times `line` changed during `span`, grabbing as fast as the server answers (with a short
    // pause between grabs): the pictures that reached the screen, whatever they show.
    int Changes(Clock::duration span, Line line = Line::MiddleRow);
    // The longest time the middle row stayed the same during `span`: the longest frame, for a picture that
    // moves all the time, such as a playing video.
    Clock::duration LongestStill(Clock::duration span);

private:
    // Grabs `line` until `end`, calling `changed` with the time of each change.
    template <typename Changed> void Watch(Clock::time_point end, Line line, Changed changed);

    ScreenGrabber& grabber_;
    ScreenGrabber& column_;
    int row_ = -1;
};

} // namespace Bench
