/*
 * Writes pictures to disk through gdk-pixbuf. The two public methods only choose the file type and
 * its one option, passed as a key and a value in text; the shared helper wraps the pixels without
 * copying them, saves, and turns a failure into an exception.
 */
#include "samples/PictureFile.h"

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <memory>
#include <stdexcept>
#include <string>

namespace Samples {
namespace {

void Save(const Picture& picture, const std::filesystem::path& file, const char* type, const char* key,
          const char* value) {
    // The pixbuf borrows the picture's pixels for the length of the call.
    std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf(
        gdk_pixbuf_new_from_data(picture.Bytes().data(), GDK_COLORSPACE_RGB, FALSE, 8, picture.Width(),
                                 picture.Height(), static_cast<int>(picture.Stride()), nullptr, nullptr),
        g_object_unref);
    GError* error = nullptr;
    const bool saved = gdk_pixbuf_save(pixbuf.get(), file.c_str(), type, &error, key, value, nullptr);
    // The message belongs to the error object, so it is copied before that is freed and stays
    // usable in the exception below.
    const std::string reason = error ? error->message : "unknown error";
    if (error) g_error_free(error);
    if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + reason);
}

} // namespace

void PictureFile::SaveJpeg(const Picture& picture, const std::filesystem::path& file, int quality) {
    const std::string text = std::to_string(quality);
    Save(picture, file, "jpeg", "quality", text.c_str());
}

void PictureFile::SavePng(const Picture& picture, const std::filesystem::path& file) {
    Save(picture, file, "png", "compression", "6");
}

} // namespace Samples
