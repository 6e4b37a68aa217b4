#include "platform/render/ImageDecoder.h"
#include "platform/base/CHandle.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/base/WorkerThread.h"
#include "platform/render/ImageError.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <fstream>
#include <memory>

namespace Platform {
namespace {

// The process's worker, started on first use and stopped at exit.
WorkerThread& Worker() {
    static WorkerThread worker("ImageDecoder");
    return worker;
}

template <class T> using ObjectPointer = CHandle<T, g_object_unref>;
using ErrorPointer = CHandle<GError, g_error_free>;

// Bytes go to the loader in pieces, so that a header claiming too much stops the decode before the rest of a
// file is read.
constexpr std::size_t ChunkBytes = std::size_t{256} * 1024;

// What the loader's size-prepared signal learns from the header, and what it asks of the loader.
struct HeaderCheck {
    int maxSide = 0;
    ImageSize claimed;
    bool tooLarge = false;
};

bool ClaimsTooMuch(ImageSize size) {
    return static_cast<std::int64_t>(size.width) * static_cast<std::int64_t>(size.height) > ImageDecoder::MaxPixels;
}

ImageError TooLargeError(ImageSize size) {
    return ImageError(ImageFailure::TooLarge,
                      fmt::format("picture of {} × {} pixels exceeds the limit", size.width, size.height));
}

void OnSizePrepared(GdkPixbufLoader* loader, int width, int height, gpointer data) {
    auto& check = *static_cast<HeaderCheck*>(data);
    check.claimed = {width, height};
    if (ClaimsTooMuch(check.claimed)) {
        check.tooLarge = true;
        // A size of nothing makes the loader give up before it allocates the picture.
        gdk_pixbuf_loader_set_size(loader, 0, 0);
        return;
    }
    const ImageSize fitted = ImageDecoder::FitWithin(check.claimed, check.maxSide);
    if (fitted != check.claimed) gdk_pixbuf_loader_set_size(loader, fitted.width, fitted.height);
}

// Packs a pixbuf of 8-bit RGB or RGBA rows into the image's layout.
Picture ToImage(GdkPixbuf* source) {
    // A picture decoded without an alpha channel gets one of 255 everywhere.
    const Opacity opacity = gdk_pixbuf_get_has_alpha(source) ? Opacity::Translucent : Opacity::Opaque;
    ObjectPointer<GdkPixbuf> rgba(gdk_pixbuf_get_has_alpha(source) ? GDK_PIXBUF(g_object_ref(source))
                                                                   : gdk_pixbuf_add_alpha(source, FALSE, 0, 0, 0));
    if (!rgba || gdk_pixbuf_get_bits_per_sample(rgba.get()) != 8 || gdk_pixbuf_get_n_channels(rgba.get()) != 4)
        throw ImageError(ImageFailure::Unreadable, "picture is not in 8-bit RGB");
    const int width = gdk_pixbuf_get_width(rgba.get());
    const int height = gdk_pixbuf_get_height(rgba.get());
    const int stride = gdk_pixbuf_get_rowstride(rgba.get());
    const std::size_t rowBytes = static_cast<std::size_t>(width) * Picture::BytesPerPixel;
    const guint8* rows = gdk_pixbuf_read_pixels(rgba.get());
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(height));
    for (int row = 0; row < height; ++row)
        std::memcpy(pixels.data() + rowBytes * row, rows + static_cast<std::ptrdiff_t>(stride) * row, rowBytes);
    return Picture(width, height, std::move(pixels), opacity);
}

// Feeds the loader with pieces from `read` until it gives none or the header claims too much, then finishes
// the picture.
template <class Read> Picture Decode(Read read, int maxSide) {
    ObjectPointer<GdkPixbufLoader> loader(gdk_pixbuf_loader_new());
    HeaderCheck check{maxSide};
    g_signal_connect(loader.get(), "size-prepared", G_CALLBACK(OnSizePrepared), &check);
    GError* rawError = nullptr;
    bool fed = true;
    while (fed && !check.tooLarge) {
        const std::span<const std::uint8_t> chunk = read();
        if (chunk.empty()) break;
        fed = gdk_pixbuf_loader_write(loader.get(), chunk.data(), chunk.size(), &rawError);
    }
    ErrorPointer writeError(rawError);
    rawError = nullptr;
    // A loader whose write failed has closed itself already.
    const bool closed = fed && gdk_pixbuf_loader_close(loader.get(), &rawError);
    ErrorPointer closeError(rawError);
    if (check.tooLarge) throw TooLargeError(check.claimed);
    GdkPixbuf* decoded = gdk_pixbuf_loader_get_pixbuf(loader.get());
    if (!fed || !closed || !decoded) {
        const GError* reason = writeError ? writeError.get() : closeError.get();
        throw ImageError(ImageFailure::Unreadable, reason ? reason->message : "not a picture");
    }
    // The EXIF orientation reaches the pixbuf as an option; turning here keeps every later stage upright.
    ObjectPointer<GdkPixbuf> upright(gdk_pixbuf_apply_embedded_orientation(decoded));
    if (!upright) throw ImageError(ImageFailure::Unreadable, "cannot turn the picture upright");
    return ToImage(upright.get());
}

template <class Decoding> Future<Picture> DecodeOnWorker(Decoding decoding) {
    Promise<Picture> promise;
    auto abandoned = std::make_shared<std::atomic<bool>>(false);
    promise.OnCancel([abandoned] { abandoned->store(true); });
    Worker().Post([promise, abandoned, decoding = std::move(decoding)] {
        if (abandoned->load()) return;
        try {
            // A job must be copyable, the image is not: it travels in a shared holder.
            auto image = std::make_shared<Picture>(decoding());
            MainThreadQueue::Instance().Post([promise, image] { promise.Complete(std::move(*image)); });
        } catch (...) {
            MainThreadQueue::Instance().Post([promise, error = std::current_exception()] { promise.Fail(error); });
        }
    });
    return promise.GetFuture();
}

} // namespace

ImageSize ImageDecoder::FitWithin(ImageSize size, int maxSide) {
    const int longest = std::max(size.width, size.height);
    if (maxSide <= 0 || longest <= maxSide) return size;
    const double scale = static_cast<double>(maxSide) / longest;
    const auto scaled = [&](int side) { return std::clamp(static_cast<int>(std::lround(side * scale)), 1, maxSide); };
    return {scaled(size.width), scaled(size.height)};
}

Picture ImageDecoder::DecodeFile(const std::filesystem::path& file, int maxSide) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw ImageError(ImageFailure::Missing, fmt::format("no picture at {}", file.string()));
    // The header alone, before anything is decoded: a claim beyond the limit ends here.
    ImageSize claimed;
    if (!gdk_pixbuf_get_file_info(file.c_str(), &claimed.width, &claimed.height))
        throw ImageError(ImageFailure::Unreadable, fmt::format("{} is not a known picture format", file.string()));
    if (ClaimsTooMuch(claimed)) throw TooLargeError(claimed);

    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw ImageError(ImageFailure::Unreadable, fmt::format("cannot read {}", file.string()));
    std::vector<std::uint8_t> buffer(ChunkBytes);
    const auto read = [&]() -> std::span<const std::uint8_t> {
        stream.read(reinterpret_cast<char*>(buffer.data()), static_cast<std::streamsize>(buffer.size()));
        return {buffer.data(), static_cast<std::size_t>(stream.gcount())};
    };
    return Decode(read, maxSide);
}

Picture ImageDecoder::DecodeBytes(std::span<const std::uint8_t> bytes, int maxSide) {
    std::size_t offset = 0;
    const auto read = [&]() -> std::span<const std::uint8_t> {
        const std::size_t count = std::min(ChunkBytes, bytes.size() - offset);
        const auto chunk = bytes.subspan(offset, count);
        offset += count;
        return chunk;
    };
    return Decode(read, maxSide);
}

Future<Picture> ImageDecoder::DecodeFileAsync(std::filesystem::path file, int maxSide) {
    return DecodeOnWorker([file = std::move(file), maxSide] { return DecodeFile(file, maxSide); });
}

Future<Picture> ImageDecoder::DecodeBytesAsync(std::vector<std::uint8_t> bytes, int maxSide) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    return DecodeOnWorker([shared, maxSide] { return DecodeBytes(*shared, maxSide); });
}

} // namespace Platform
