/*
 * Builds the chain of ever smaller pictures below a given one. Make halves each level to get the
 * next until both sides are 1. MakeAsync runs Make on a worker thread and posts the levels, or the
 * exception, to the main thread's queue, where the promise is settled.
 */
#include "platform/render/MipLevels.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/base/WorkerThread.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace Platform {
namespace {

WorkerThread& Worker() {
    static WorkerThread worker("MipLevels");
    return worker;
}

// A 5x3 picture becomes 2x1: the fifth column and the third row are never read.
Picture Halve(const Picture& above) {
    const int width = std::max(1, above.Width() / 2), height = std::max(1, above.Height() / 2);
    // A side of one pixel stays one: its pixel is averaged with itself.
    const int stepX = above.Width() > 1 ? 1 : 0, stepY = above.Height() > 1 ? 1 : 0;
    const std::size_t rowBytes = static_cast<std::size_t>(above.Width()) * 4;
    const std::uint8_t* source = above.Pixels().data();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::uint8_t* top = source + static_cast<std::size_t>(2 * y) * rowBytes;
        const std::uint8_t* bottom = top + stepY * rowBytes;
        for (int x = 0; x < width; ++x) {
            const std::size_t left = static_cast<std::size_t>(2 * x) * 4,
                              right = left + static_cast<std::size_t>(stepX) * 4;
            // The added 2 rounds to nearest: 1, 1, 2 and 2 sum to 6, and 8 / 4 gives 2 where 6 / 4
            // would give 1.
            for (int channel = 0; channel < 4; ++channel)
                *out++ = static_cast<std::uint8_t>((top[left + channel] + top[right + channel] +
                                                    bottom[left + channel] + bottom[right + channel] + 2) /
                                                   4);
        }
    }
    return Picture(width, height, std::move(pixels));
}

} // namespace

std::vector<Picture> MipLevels::Make(const Picture& picture) {
    std::vector<Picture> levels;
    const Picture* above = &picture;
    while (above->Width() > 1 || above->Height() > 1) {
        // Halve has finished reading the level above before push_back may move the vector's
        // elements, and the pointer is taken afresh right after.
        levels.push_back(Halve(*above));
        above = &levels.back();
    }
    return levels;
}

Future<std::vector<Picture>> MipLevels::MakeAsync(std::shared_ptr<const Picture> picture) {
    Promise<std::vector<Picture>> promise;
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    promise.OnCancel([abandoned] { abandoned->store(true); });
    Worker().Post([promise, abandoned, picture = std::move(picture)] {
        // Cancelling is noticed only here, before the work starts; a Make already running goes on
        // to its end.
        if (abandoned->load()) return;
        try {
            // Pictures cannot be copied, so the posted closure holds the vector through a shared
            // pointer and stays copyable.
            auto levels = std::make_shared<std::vector<Picture>>(Make(*picture));
            MainThreadQueue::Instance().Post([promise, levels] { promise.Complete(std::move(*levels)); });
        } catch (...) {
            MainThreadQueue::Instance().Post([promise, error = std::current_exception()] { promise.Fail(error); });
        }
    });
    return promise.GetFuture();
}

} // namespace Platform
