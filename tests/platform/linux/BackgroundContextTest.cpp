#include "platform/linux/HeadlessHost.h"
#include "platform/render/BackgroundGraphics.h"
#include "platform/render/GlObject.h"
#include "platform/render/Texture.h"
#include "platform/render/TextureReadback.h"

#include "MainThreadWait.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

using namespace Platform;

namespace {

std::vector<std::uint8_t> Pixels(int width, int height, std::uint8_t seed) {
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) pixels[i] = static_cast<std::uint8_t>(seed + i * 7);
    return pixels;
}

TEST(BackgroundContext, MakesTexturesThatTheWindowsContextFillsReadsAndDeletes) {
    HeadlessHost host({64, 64});
    ASSERT_NE(BackgroundGraphics::Get(), nullptr) << "the window's driver makes a shared context";
    const int before = LiveGlObjects(GlKind::Texture);
    {
        auto making = Texture::MakeAsync(6, 4, TextureFormat::Rgba8, Mipmaps::On);
        ASSERT_TRUE(PumpUntil([&] { return making.Done(); }));
        const auto take = [](Future<std::shared_ptr<Texture>> made) -> Task<std::shared_ptr<Texture>> {
            co_return co_await made;
        };
        auto taken = take(making);
        ASSERT_TRUE(taken.Done());
        const std::shared_ptr<Texture> texture = taken.Result();
        ASSERT_TRUE(texture && texture->Valid());
        EXPECT_EQ(LiveGlObjects(GlKind::Texture), before + 1);

        // Every level the other context made storage for takes its rows here.
        const auto top = Pixels(6, 4, 1);
        texture->UpdateLevel(0, 0, 4, top);
        texture->UpdateLevel(1, 0, 2, Pixels(3, 2, 2));
        texture->UpdateLevel(2, 0, 1, Pixels(1, 1, 3));
        const Picture read = TextureReadback::Read(*texture);
        ASSERT_EQ(read.Width(), 6);
        EXPECT_EQ(std::vector<std::uint8_t>(read.Pixels().begin(), read.Pixels().end()), top);
    }
    EXPECT_EQ(LiveGlObjects(GlKind::Texture), before) << "the texture's name is deleted with it";
}

} // namespace
