/*
 * Copies a rectangle of the root window into a memory segment that the X server and this process
 * share. The constructor fixes the rectangle's size and Grab chooses only its position. Row then
 * points straight into the segment, so each grab overwrites what earlier pointers show.
 */
#include "bench/ScreenGrabber.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <stdexcept>

namespace Bench {

// The image keeps a pointer to this record, so it lives on the heap at a fixed address for as long
// as the image does.
struct ScreenGrabber::Shared {
    XShmSegmentInfo info{};
};

ScreenGrabber::ScreenGrabber(const std::string& display, int columns, int rows) : columns_(columns), rows_(rows) {
    display_ = XOpenDisplay(display.c_str());
    if (!display_) throw std::runtime_error("bench: cannot open display " + display);
    if (!XShmQueryExtension(display_)) {
        XCloseDisplay(display_);
        throw std::runtime_error("bench: the X server has no shared-memory extension");
    }
    const int screen = DefaultScreen(display_);
    width_ = DisplayWidth(display_, screen);
    height_ = DisplayHeight(display_, screen);
    if (columns_ <= 0) columns_ = width_;
    shared_ = std::make_unique<Shared>();
    image_ = XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen), ZPixmap,
                             nullptr, &shared_->info, columns_, rows_);
    shared_->info.shmid =
        shmget(IPC_PRIVATE, static_cast<size_t>(image_->bytes_per_line) * image_->height, IPC_CREAT | 0600);
    shared_->info.shmaddr = image_->data = static_cast<char*>(shmat(shared_->info.shmid, nullptr, 0));
    shared_->info.readOnly = False;
    XShmAttach(display_, &shared_->info);
    // Waits until the server has handled the attach, before the segment is marked for removal.
    XSync(display_, False);
    // Marked for removal at once, so that the segment goes with the last detach however the bench ends.
    shmctl(shared_->info.shmid, IPC_RMID, nullptr);
}

ScreenGrabber::~ScreenGrabber() {
    XShmDetach(display_, &shared_->info);
    // For a shared image this frees the structure but not the pixels, which shmdt releases next.
    XDestroyImage(image_);
    shmdt(shared_->info.shmaddr);
    XCloseDisplay(display_);
}

bool ScreenGrabber::Grab(int top, int left) {
    // Keeps the rectangle on the screen, as the server refuses one that sticks out: with one row
    // on a 1080-row screen, 1080 becomes 1079.
    top = std::clamp(top, 0, height_ - rows_);
    left = std::clamp(left, 0, width_ - columns_);
    return XShmGetImage(display_, DefaultRootWindow(display_), image_, left, top, AllPlanes);
}

const uint32_t* ScreenGrabber::Row(int index) const {
    return reinterpret_cast<const uint32_t*>(image_->data + static_cast<size_t>(index) * image_->bytes_per_line);
}

} // namespace Bench
