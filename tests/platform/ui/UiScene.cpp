/*
 * Reads the framebuffer back, to count pixels near a colour or to save a picture. Both uses share
 * one layout: rows from the bottom up, four bytes a pixel, with no gaps between rows. The read
 * needs a current GL context and shows what was last drawn there.
 */
#include "UiScene.h"

#include <GLES3/gl3.h>
#include <cairo.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

int UiScene::CountNear(Pixel colour, int x, int y, int width, int height, int tolerance) {
    const auto pixels = ReadAll();
    int count = 0;
    // Clamps the area to the framebuffer: x = -10 with a width of 30 counts columns 0 to 19.
    for (int row = std::max(y, 0); row < std::min(y + height, Height); ++row)
        for (int column = std::max(x, 0); column < std::min(x + width, Width); ++column) {
            const std::uint8_t* pixel = &pixels[(static_cast<size_t>(row) * Width + column) * 4];
            bool near = true;
            for (int channel = 0; channel < 3; ++channel)
                near &= std::abs(pixel[channel] - colour[channel]) <= tolerance;
            count += near;
        }
    return count;
}

std::vector<std::uint8_t> UiScene::ReadAll() {
    std::vector<std::uint8_t> pixels(static_cast<size_t>(Width) * Height * 4);
    // Rows of four-byte pixels already meet GL's default pack alignment of 4, so no padding is
    // written.
    glReadPixels(0, 0, Width, Height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

void UiScene::SaveScreenshot(const std::string& name) {
    const char* folder = std::getenv("TV_UI_SCREENSHOTS");
    if (!folder) return;
    const auto pixels = ReadAll();
    const std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_RGB24, Width, Height), &cairo_surface_destroy);
    unsigned char* data = cairo_image_surface_get_data(surface.get());
    const int stride = cairo_image_surface_get_stride(surface.get());
    for (int row = 0; row < Height; ++row)
        for (int column = 0; column < Width; ++column) {
            // Cairo's rows run from the top, so its row 0 takes GL's row 399.
            const std::uint8_t* from = &pixels[(static_cast<size_t>(Height - 1 - row) * Width + column) * 4];
            unsigned char* to = data + row * stride + column * 4;
            // Cairo keeps a pixel as one native 32-bit value, which on a little-endian machine
            // lies as blue, green, red.
            to[0] = from[2];
            to[1] = from[1];
            to[2] = from[0];
            to[3] = 255;
        }
    // Cairo must be told of pixels written behind its back before it uses the surface again.
    cairo_surface_mark_dirty(surface.get());
    cairo_surface_write_to_png(surface.get(), (std::filesystem::path(folder) / (name + ".png")).c_str());
}
