#include "platform/render/ImageDecoder.h"
#include "platform/render/ImageError.h"

#include "MainThreadWait.h"
#include "PictureFixtures.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <glib.h>

using namespace Platform;
using namespace PictureFixtures;

namespace {

std::span<const std::uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// Whether the pixel is nearer red than blue, allowing for JPEG's blur.
bool Reddish(const Picture& image, int x, int y) {
    const auto pixel = image.PixelAt(x, y);
    return pixel[0] > 150 && pixel[2] < 100 && pixel[3] == 255;
}
bool Bluish(const Picture& image, int x, int y) {
    const auto pixel = image.PixelAt(x, y);
    return pixel[2] > 150 && pixel[0] < 100 && pixel[3] == 255;
}

ImageFailure FailureOf(const std::function<void()>& decode) {
    try {
        decode();
    } catch (const ImageError& error) {
        return error.Failure();
    }
    ADD_FAILURE() << "decoded without failing";
    return ImageFailure::Missing;
}

struct OrientationCase {
    int orientation;
    ImageSize size;
    // Where the red half of the stored picture ends up once upright.
    enum class Red { Left, Right, Top, Bottom } red;
};

TEST(ImageDecoder, TurnsPicturesUprightByTheirExifOrientation) {
    const std::string stored = EncodeHalves(40, 20, "jpeg");
    ASSERT_FALSE(stored.empty());
    const OrientationCase cases[] = {
        {1, {40, 20}, OrientationCase::Red::Left},
        {3, {40, 20}, OrientationCase::Red::Right},  // turned half round
        {6, {20, 40}, OrientationCase::Red::Top},    // turned a quarter clockwise
        {8, {20, 40}, OrientationCase::Red::Bottom}, // turned a quarter anticlockwise
    };
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.orientation);
        const Picture image = ImageDecoder::DecodeBytes(Bytes(WithExifOrientation(stored, testCase.orientation)), 0);
        ASSERT_EQ(ImageSize(image.Width(), image.Height()), testCase.size);
        const int w = image.Width() - 1;
        const int h = image.Height() - 1;
        switch (testCase.red) {
        case OrientationCase::Red::Left: EXPECT_TRUE(Reddish(image, 2, h / 2) && Bluish(image, w - 2, h / 2)); break;
        case OrientationCase::Red::Right: EXPECT_TRUE(Bluish(image, 2, h / 2) && Reddish(image, w - 2, h / 2)); break;
        case OrientationCase::Red::Top: EXPECT_TRUE(Reddish(image, w / 2, 2) && Bluish(image, w / 2, h - 2)); break;
        case OrientationCase::Red::Bottom: EXPECT_TRUE(Bluish(image, w / 2, 2) && Reddish(image, w / 2, h - 2)); break;
        }
    }
}

TEST(ImageDecoder, ScalesPicturesBeyondTheTextureLimitDownToFit) {
    TemporaryFolder folder;
    const std::string png = EncodeHalves(300, 100, "png");
    TemporaryFolder::WriteFile(folder / "wide.png", png);
    const struct {
        int maxSide;
        ImageSize size;
    } cases[] = {{64, {64, 21}}, {300, {300, 100}}, {0, {300, 100}}, {100, {100, 33}}};
    for (const auto& testCase : cases) {
        SCOPED_TRACE(testCase.maxSide);
        const auto check = [&](const Picture& image) {
            EXPECT_EQ(ImageSize(image.Width(), image.Height()), testCase.size);
            // Scaled, not cropped nor left black: both halves are still there.
            EXPECT_TRUE(Reddish(image, 1, image.Height() / 2));
            EXPECT_TRUE(Bluish(image, image.Width() - 2, image.Height() / 2));
        };
        check(ImageDecoder::DecodeBytes(Bytes(png), testCase.maxSide));
        check(ImageDecoder::DecodeFile(folder / "wide.png", testCase.maxSide));
    }
}

TEST(ImageDecoder, FitKeepsTheShapeAndAtLeastOnePixel) {
    EXPECT_EQ(ImageDecoder::FitWithin({8000, 6000}, 4096), ImageSize(4096, 3072));
    EXPECT_EQ(ImageDecoder::FitWithin({6000, 8000}, 4096), ImageSize(3072, 4096));
    EXPECT_EQ(ImageDecoder::FitWithin({100000, 10}, 2048), ImageSize(2048, 1));
}

TEST(ImageDecoder, RefusesAClaimOfMoreThan300MegapixelsFromTheHeaderAlone) {
    TemporaryFolder folder;
    // 400 and a little over 300 megapixels: decoding either would take gigabytes.
    for (const auto& [width, height] : {std::pair{20000u, 20000u}, std::pair{20000u, 15001u}}) {
        SCOPED_TRACE(width * height);
        const std::string header = PngHeaderClaiming(width, height);
        TemporaryFolder::WriteFile(folder / "huge.png", header);
        EXPECT_EQ(FailureOf([&] { (void)ImageDecoder::DecodeBytes(Bytes(header), 4096); }), ImageFailure::TooLarge);
        EXPECT_EQ(FailureOf([&] { (void)ImageDecoder::DecodeFile(folder / "huge.png", 4096); }),
                  ImageFailure::TooLarge);
    }
}

// Only a picture without an alpha channel is known to cover what lies beneath it.
TEST(ImageDecoder, TellsWhetherAPictureIsOpaque) {
    std::unique_ptr<GdkPixbuf, decltype(&g_object_unref)> withAlpha(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, 4, 4),
                                                                    g_object_unref);
    gdk_pixbuf_fill(withAlpha.get(), 0xff000080);
    gchar* buffer = nullptr;
    gsize size = 0;
    ASSERT_TRUE(gdk_pixbuf_save_to_buffer(withAlpha.get(), &buffer, &size, "png", nullptr, nullptr));
    const std::string translucent(buffer, size);
    g_free(buffer);
    EXPECT_EQ(ImageDecoder::DecodeBytes(Bytes(translucent), 0).Opacity(), Opacity::Translucent);
    EXPECT_EQ(ImageDecoder::DecodeBytes(Bytes(EncodeHalves(8, 4, "jpeg")), 0).Opacity(), Opacity::Opaque);
    EXPECT_EQ(ImageDecoder::DecodeBytes(Bytes(EncodeHalves(8, 4, "png")), 0).Opacity(), Opacity::Opaque);
}

TEST(ImageDecoder, NamesWhyAPictureDidNotDecode) {
    TemporaryFolder folder;
    TemporaryFolder::WriteFile(folder / "notes.png", "not a picture at all");
    EXPECT_EQ(FailureOf([&] { (void)ImageDecoder::DecodeFile(folder / "absent.png", 0); }), ImageFailure::Missing);
    EXPECT_EQ(FailureOf([&] { (void)ImageDecoder::DecodeFile(folder / "notes.png", 0); }), ImageFailure::Unreadable);
    EXPECT_EQ(FailureOf([&] { (void)ImageDecoder::DecodeBytes({}, 0); }), ImageFailure::Unreadable);
}

TEST(ImageDecoder, DecodesWebP) {
    if (!CanLoad("webp")) GTEST_SKIP() << "no WebP loader for gdk-pixbuf on this system";
    const std::string webp = EncodeHalves(32, 16, "webp");
    if (webp.empty()) GTEST_SKIP() << "the WebP loader cannot write test pictures here";
    const Picture image = ImageDecoder::DecodeBytes(Bytes(webp), 0);
    EXPECT_EQ(ImageSize(image.Width(), image.Height()), ImageSize(32, 16));
    EXPECT_TRUE(Reddish(image, 2, 8) && Bluish(image, 29, 8));
}

TEST(ImageDecoder, DecodesHeic) {
    if (!CanLoad("heif")) GTEST_SKIP() << "no HEIF loader for gdk-pixbuf on this system";
    gchar* encoder = g_find_program_in_path("heif-enc");
    if (!encoder) GTEST_SKIP() << "no heif-enc to make a test picture with";
    TemporaryFolder folder;
    TemporaryFolder::WriteFile(folder / "halves.png", EncodeHalves(64, 32, "png"));
    const std::string source = (folder / "halves.png").string();
    const std::string target = (folder / "halves.heic").string();
    const char* argv[] = {encoder, "-q", "90", "-o", target.c_str(), source.c_str(), nullptr};
    int status = -1;
    const bool ran = g_spawn_sync(nullptr, const_cast<gchar**>(argv), nullptr, G_SPAWN_DEFAULT, nullptr, nullptr,
                                  nullptr, nullptr, &status, nullptr);
    g_free(encoder);
    ASSERT_TRUE(ran && g_spawn_check_wait_status(status, nullptr));
    const Picture image = ImageDecoder::DecodeFile(target, 0);
    EXPECT_EQ(ImageSize(image.Width(), image.Height()), ImageSize(64, 32));
    EXPECT_TRUE(Reddish(image, 4, 16) && Bluish(image, 59, 16));
}

TEST(ImageDecoder, DecodesOffTheMainThreadAndAnswersOnIt) {
    TemporaryFolder folder;
    TemporaryFolder::WriteFile(folder / "a.png", EncodeHalves(30, 10, "png"));
    auto decoded = ImageDecoder::DecodeFileAsync(folder / "a.png", 16);
    auto failed = ImageDecoder::DecodeFileAsync(folder / "absent.png", 16);
    ASSERT_TRUE(PumpUntil([&] { return decoded.Done() && failed.Done(); }));
    const auto awaitBoth = [](Future<Picture> good, Future<Picture> bad) -> Task<std::pair<ImageSize, bool>> {
        const Picture image = co_await good;
        bool badFailed = false;
        try {
            (void)co_await bad;
        } catch (const ImageError&) {
            badFailed = true;
        }
        co_return std::pair{ImageSize(image.Width(), image.Height()), badFailed};
    };
    auto result = awaitBoth(decoded, failed);
    ASSERT_TRUE(result.Done());
    EXPECT_EQ(result.Result(), (std::pair{ImageSize(16, 5), true}));
}

} // namespace
