#pragma once

#include <cstdint>
#include <memory>
#include <string>

struct _XDisplay;
struct _XImage;

namespace Bench {

// Reads rows of the X screen through shared memory, the cheapest way there is, so that grabbing many times a
// second takes little from the players being measured. One thread only.
class ScreenGrabber {
public:
    // `display` as in DISPLAY; grabs of `columns` x `rows` pixels, 0 columns for the screen's whole width.
    // Throws when the display or its shared-memory extension is missing.
    ScreenGrabber(const std::string& display, int columns, int rows);
    ~ScreenGrabber();
    ScreenGrabber(const ScreenGrabber&) = delete;
    ScreenGrabber& operator=(const ScreenGrabber&) = delete;

    int Width() const { return width_; }
    int Height() const { return height_; }

    int Columns() const { return columns_; }
    // Grabs from (`left`, `top`) on; false when the server refused. The pixels stay valid until the next grab.
    bool Grab(int top, int left = 0);
    // Row `index` (from 0) of the last grab: 32-bit pixels, blue in the lowest byte.
    const uint32_t* Row(int index) const;

private:
    struct Shared;
    _XDisplay* display_ = nullptr;
    _XImage* image_ = nullptr;
    std::unique_ptr<Shared> shared_;
    int width_ = 0;
    int height_ = 0;
    int columns_ = 0;
    int rows_ = 0;
};

} // namespace Bench
