/*
 * Holds one preview texture with the grid that describes it, and turns a progress into a sprite
 * cut from that texture. SetSpriteSheet installs a texture at hand, while ParseAndLoadSpriteSheet
 * starts Load, which records the grid first and then awaits Download to fill the single texture
 * slot. GetSprite goes through FrameIndex, GetFrame and FrameRect, and gives nothing while the
 * slot is null. Both set-up paths stop running routines before the shared sheet and texture
 * members change.
 */
#include "views/timeline/PreviewSpritesLoader.h"

#include "core/models/PlayerModel.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Uri.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/ImageDecoder.h"
#include "platform/scene/Wait.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

namespace {

// Keeps the divisors of the size and column arithmetic from being zero or negative.
int AtLeastOne(int count) { return count < 2 ? 1 : count; }

// A grid whose frame count does not fit an int has no frames: its index arithmetic would overflow.
int FrameCount(int wCount, int hCount) {
    // The product is taken in 64 bits so that the range check sees its true value: 65536 × 65536
    // would not fit an int and gives 0 frames here.
    const auto product = static_cast<std::int64_t>(wCount) * hCount;
    return product > std::numeric_limits<int>::max() ? 0 : static_cast<int>(product);
}

} // namespace

void PreviewSpritesLoader::SetSpriteSheet(std::shared_ptr<Platform::Texture> texture, int wCount, int hCount) {
    // A download left running would put its picture in place of this texture when it finished.
    StopAllRoutines();
    _sheetsList.clear();
    const int columns = AtLeastOne(wCount), rows = AtLeastOne(hCount);
    // The division drops the remainder: 1005 pixels in 10 columns give frames 100 wide and leave 5
    // pixels unused at the right.
    const int width = texture ? texture->Width() / columns : 0;
    const int height = texture ? texture->Height() / rows : 0;
    // The sizes above must be read before this move empties the pointer.
    _textures = std::vector<std::shared_ptr<Platform::Texture>>{std::move(texture)};
    _sheetsList.push_back({width, height, FrameCount(wCount, hCount), wCount, hCount});
    _selectedId = 0;
}

void PreviewSpritesLoader::ParseAndLoadSpriteSheet(std::string url, int wCount, int hCount) {
    StopAllRoutines();
    StartRoutine(Load(std::move(url), wCount, hCount));
}

void PreviewSpritesLoader::SetUpFor(const Vesk::Models::PlayerModel& player) {
    // Setting a null sheet instead of just returning stops the last medium's download and drops
    // its picture, after which IsEmpty is true.
    if (!player.HasMedia()) return SetSpriteSheet(nullptr, 1, 1);
    const auto& timeline = player.CurrentMedia().imageTimeline;
    if (!timeline.url || timeline.url->empty()) return SetSpriteSheet(nullptr, 1, 1);
    ParseAndLoadSpriteSheet(*timeline.url, timeline.cols <= 0 ? 10 : timeline.cols,
                            timeline.rows < 2 ? 1 : timeline.rows);
}

Platform::Task<> PreviewSpritesLoader::Load(std::string url, int wCount, int hCount) {
    _sheetsList.clear();
    // The picture's size is not known yet, so the zeros leave FrameRect to derive the frame size
    // from the texture.
    _sheetsList.push_back({0, 0, FrameCount(wCount, hCount), wCount, hCount});
    _baseUrl = std::move(url);
    _selectedId = 0;
    co_await Download();
    co_await Platform::NextFrame();
}

Platform::Task<> PreviewSpritesLoader::Download() {
    // The last medium's picture goes at once, so that no preview shows it for the new one.
    _textures = std::vector<std::shared_ptr<Platform::Texture>>{nullptr};
    Platform::Log::Info("[PreviewSpritesLoader] Sprite sheet: {}", Platform::Uri::ForLog(_baseUrl.value_or("")));
    if (!_baseUrl || _baseUrl->empty()) co_return;
    Platform::HttpRequest request{.url = *_baseUrl, .limits = Platform::HttpLimits::Picture()};
    Platform::HttpResponse response = co_await Platform::Http::Get(std::move(request));
    if (!response.Ok()) {
        Platform::Log::Error("[PreviewSpritesLoader] {}", response.ErrorText());
        co_return;
    }
    // A failure in here is logged and leaves the null slot as it was, so IsEmpty stays true and
    // GetSprite gives nothing.
    try {
        Platform::Picture picture = co_await Platform::ImageDecoder::DecodeBytesAsync(
            std::move(response.body), Platform::GraphicsLimits::Get().maxTextureSize);
        auto texture = std::make_shared<Platform::Texture>(picture.Width(), picture.Height(),
                                                           Platform::TextureFormat::Rgba8, Platform::Mipmaps::On);
        // The texture enters the slot only after its pixels are uploaded, so GetSprite cannot hand
        // out an unfilled one.
        texture->Upload(picture.Pixels());
        (*_textures)[0] = std::move(texture);
    } catch (const std::exception& failure) {
        Platform::Log::Error("[PreviewSpritesLoader] {}", failure.what());
    }
}

bool PreviewSpritesLoader::IsEmpty() const { return _textures && _textures->size() == 1 && !(*_textures)[0]; }

int PreviewSpritesLoader::FrameIndex(float value, int totalFrames) {
    // Frames sit at equal steps with the last one at 1, hence the - 1: with 50 frames, 1 gives
    // index 49, and 0.5 gives 24.5, which rounds to 24.
    const float position = std::clamp(value, 0.0f, 1.0f) * static_cast<float>(totalFrames - 1);
    // nearbyint rounds half to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(position));
}

std::optional<Platform::Sprite> PreviewSpritesLoader::GetSprite(float value) const {
    // GetFrame indexes the list unchecked and relies on this test.
    if (_sheetsList.empty() || _selectedId >= _sheetsList.size()) return std::nullopt;
    const SpriteSheet& sheet = _sheetsList[_selectedId];
    // A NaN would pass through the clamp in FrameIndex, and its conversion to int is undefined.
    if (sheet.totalFramesCount <= 0 || std::isnan(value)) return std::nullopt;
    return GetFrame(FrameIndex(value, sheet.totalFramesCount));
}

std::optional<Platform::Rect> PreviewSpritesLoader::FrameRect(int index, int pictureWidth, int pictureHeight,
                                                              const SpriteSheet& sheet) {
    const int perPicture = FrameCount(sheet.wCount, sheet.hCount);
    if (perPicture <= 0 || index < 0) return std::nullopt;
    const int width = sheet.frameWidth > 0 ? sheet.frameWidth : pictureWidth / AtLeastOne(sheet.wCount);
    const int height = sheet.frameHeight > 0 ? sheet.frameHeight : pictureHeight / AtLeastOne(sheet.hCount);
    // A grid finer than its picture has frames of no pixels, which would show as the whole sheet.
    if (width <= 0 || height <= 0) return std::nullopt;
    // GetFrame chooses the picture by the quotient of this division; the remainder is the place
    // inside that picture.
    const int frame = index % perPicture;
    const int columns = AtLeastOne(sheet.wCount);
    const auto x = static_cast<std::int64_t>(frame % columns) * width;
    // Rows run down from the top but y runs up from the bottom, so the + 1 reaches the frame's
    // lower edge. In a 1000×500 picture of 10×5 frames, index 23 is column 3 of row 2: x is 300
    // and y is 500 - 3 × 100 = 200.
    const auto y = pictureHeight - static_cast<std::int64_t>(frame / columns + 1) * height;
    // Frame sizes stated by the sheet, not divided from the picture, can reach past its edges;
    // such a frame is refused.
    if (x + width > pictureWidth || y < 0) return std::nullopt;
    return Platform::Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(width),
                          static_cast<float>(height)};
}

std::optional<Platform::Sprite> PreviewSpritesLoader::GetFrame(int index) const {
    const SpriteSheet& sheet = _sheetsList[_selectedId];
    const int perPicture = FrameCount(sheet.wCount, sheet.hCount);
    // A count of 0 would make the next line divide by zero.
    if (!_textures || perPicture <= 0) return std::nullopt;
    const auto picture = static_cast<std::size_t>(index / perPicture);
    if (picture >= _textures->size() || !(*_textures)[picture]) return std::nullopt;
    const auto& texture = (*_textures)[picture];
    const auto rect = FrameRect(index, texture->Width(), texture->Height(), sheet);
    if (!rect) {
        Platform::Log::Info("[PreviewSpritesLoader] No frame {} in a {}x{} sheet", index, texture->Width(),
                            texture->Height());
        return std::nullopt;
    }
    // Sprites count their rectangle from the picture's top-left corner.
    const float top = static_cast<float>(texture->Height()) - rect->y - rect->height;
    return Platform::Sprite{texture, {rect->x, top, rect->width, rect->height}};
}
