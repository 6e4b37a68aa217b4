#pragma once

// Small pictures made in the test run with gdk-pixbuf, and hand-made bytes for what it cannot write.

#include <gdk-pixbuf/gdk-pixbuf.h>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace PictureFixtures {

using Colour = std::array<std::uint8_t, 3>;
constexpr Colour Red{230, 20, 20};
constexpr Colour Blue{20, 20, 230};

// A picture of the given size whose left half is red and right half blue; encoded as `format` ("png", "jpeg",
// "webp"). Empty when gdk-pixbuf cannot write that format here.
inline std::string EncodeHalves(int width, int height, const char* format) {
    std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> pixbuf(
        gdk_pixbuf_new(GDK_COLORSPACE_RGB, FALSE, 8, width, height), g_object_unref);
    guchar* pixels = gdk_pixbuf_get_pixels(pixbuf.get());
    const int stride = gdk_pixbuf_get_rowstride(pixbuf.get());
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const Colour& colour = x < width / 2 ? Red : Blue;
            for (int channel = 0; channel < 3; ++channel) pixels[y * stride + x * 3 + channel] = colour[channel];
        }
    gchar* buffer = nullptr;
    gsize size = 0;
    if (!gdk_pixbuf_save_to_buffer(pixbuf.get(), &buffer, &size, format, nullptr, nullptr)) return {};
    std::string bytes(buffer, size);
    g_free(buffer);
    return bytes;
}

// The JPEG with an EXIF block whose orientation tag holds `orientation` (1 to 8), right after its start.
inline std::string WithExifOrientation(const std::string& jpeg, int orientation) {
    const std::string tiff = std::string("MM\x00\x2a\x00\x00\x00\x08", 8)         // big-endian, first directory at 8
                             + std::string("\x00\x01", 2)                         // one entry
                             + std::string("\x01\x12\x00\x03\x00\x00\x00\x01", 8) // orientation, SHORT, 1
                             + std::string{'\x00', static_cast<char>(orientation), '\x00', '\x00'} +
                             std::string("\x00\x00\x00\x00", 4); // no next directory
    const std::string payload = std::string("Exif\x00\x00", 6) + tiff;
    const auto length = static_cast<std::uint16_t>(payload.size() + 2);
    const std::string segment =
        std::string("\xff\xe1", 2) + static_cast<char>(length >> 8) + static_cast<char>(length & 0xff) + payload;
    return jpeg.substr(0, 2) + segment + jpeg.substr(2);
}

inline std::uint32_t Crc32(const std::string& bytes) {
    std::uint32_t crc = 0xffffffffu;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return crc ^ 0xffffffffu;
}

inline std::string BigEndian(std::uint32_t value) {
    return {static_cast<char>(value >> 24), static_cast<char>(value >> 16), static_cast<char>(value >> 8),
            static_cast<char>(value)};
}

inline std::string PngChunk(const std::string& type, const std::string& data) {
    const std::string body = type + data;
    return BigEndian(static_cast<std::uint32_t>(data.size())) + body + BigEndian(Crc32(body));
}

// A PNG signature, a valid header chunk claiming the given size in 8-bit RGBA, and the start of the pixel data,
// which is where a reader learns the size.
inline std::string PngHeaderClaiming(std::uint32_t width, std::uint32_t height) {
    return std::string("\x89PNG\r\n\x1a\n", 8) +
           PngChunk("IHDR", BigEndian(width) + BigEndian(height) + std::string("\x08\x06\x00\x00\x00", 5)) +
           PngChunk("IDAT", std::string("\x78\x9c", 2));
}

// Whether a loader whose name starts with `formatName` is installed.
inline bool CanLoad(const char* formatName) {
    GSList* formats = gdk_pixbuf_get_formats();
    bool found = false;
    for (GSList* entry = formats; entry; entry = entry->next) {
        gchar* name = gdk_pixbuf_format_get_name(static_cast<GdkPixbufFormat*>(entry->data));
        found = found || std::string(name).starts_with(formatName);
        g_free(name);
    }
    g_slist_free(formats);
    return found;
}

} // namespace PictureFixtures
