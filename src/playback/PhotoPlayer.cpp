#include "playback/PhotoPlayer.h"

#include "core/services/NativeMediaService.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Uri.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/ImageDecoder.h"
#include "platform/render/MipLevels.h"
#include "platform/scene/Wait.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <system_error>

namespace MultiMediaPlayer {

namespace {

// What a frame uploads of a picture: some milliseconds of copying, even for a software renderer.
constexpr std::size_t BandBytes = std::size_t{8} << 20;

bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i) {
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(text[i]) != lower(prefix[i])) return false;
    }
    return true;
}

} // namespace

bool PhotoPlayer::IsUrl(std::string_view path) {
    return StartsWithIgnoringCase(path, "http://") || StartsWithIgnoringCase(path, "https://");
}

bool PhotoPlayer::TryToOpenVideoFromFile(const std::string& filePath, Error& /*error*/, bool /*autoPlay*/) {
    isPlaying = false;
    if (filePath.empty()) return false;
    // The size belongs to this open: a failure is never sorted by the size of the picture before it.
    width = 0;
    height = 0;
    StopAllRoutines();
    StartRoutine(LoadImage(filePath));
    return true;
}

void PhotoPlayer::Stop() { _mediaTexture.reset(); }

void PhotoPlayer::CloseVideo() {
    // A load still under way would otherwise bring its picture back after the close.
    StopAllRoutines();
    Stop();
}

Platform::Task<> PhotoPlayer::LoadImage(std::string path) {
    // An address may carry a user name and password, which stay out of the log.
    Platform::Log::Info("[PhotoPlayer] LoadImage: {}", Platform::Uri::ForLog(path));
    if (IsUrl(path))
        co_await LoadImageFromUrl(path);
    else
        co_await LoadImageFromFile(path);
}

Platform::Task<> PhotoPlayer::LoadImageFromFile(std::string filePath) {
    std::error_code ignored;
    const bool exists = std::filesystem::is_regular_file(filePath, ignored);
    std::optional<Platform::Picture> image;
    if (exists)
        image = co_await Vesk::Services::NativeMediaService::LoadImage(filePath,
                                                                       Platform::GraphicsLimits::Get().maxTextureSize);
    if (!exists)
        Platform::Log::Warning("[PhotoPlayer] File not found: {}", Platform::Uri::ForLog(filePath));
    else if (!image)
        Platform::Log::Warning("[PhotoPlayer] Failed to load image: {}", "the picture cannot be decoded");
    if (!image) {
        OnError();
        co_return;
    }
    co_await Platform::NextFrame();
    co_await SetLoadedTexture(std::move(*image));
}

Platform::Task<> PhotoPlayer::LoadImageFromUrl(std::string url) {
    Platform::HttpRequest request{.url = url, .limits = Platform::HttpLimits::Picture()};
    // Dropped with the routine, which cancels the transfer.
    Platform::HttpResponse response = co_await Platform::Http::Get(std::move(request));
    if (!response.Ok()) {
        Platform::Log::Warning("[PhotoPlayer] Failed to load URL: {}", response.ErrorText());
        OnError();
        co_return;
    }
    co_await Platform::NextFrame();
    co_await CreateTextureFromBytes(std::move(response.body));
}

Platform::Task<> PhotoPlayer::CreateTextureFromBytes(std::vector<std::uint8_t> data) {
    std::optional<Platform::Picture> image;
    try {
        image = co_await Platform::ImageDecoder::DecodeBytesAsync(std::move(data),
                                                                  Platform::GraphicsLimits::Get().maxTextureSize);
    } catch (const std::exception& failure) {
        Platform::Log::Warning("[PhotoPlayer] Failed to load image: {}", failure.what());
    }
    // The picture shown so far stays when the new bytes are no picture.
    if (!image) {
        OnError();
        co_return;
    }
    co_await SetLoadedTexture(std::move(*image));
}

Platform::Task<> PhotoPlayer::SetLoadedTexture(Platform::Picture image) {
    const auto picture = std::make_shared<const Platform::Picture>(std::move(image));
    // Named: the compiler mishandles temporaries with destructors inside a co_await expression.
    auto making = Platform::MipLevels::MakeAsync(picture);
    const std::vector<Platform::Picture> levels = co_await making;
    // A texture of its own, so that the picture on show stays whole until the new one is complete.
    auto storage = Platform::Texture::MakeAsync(picture->Width(), picture->Height(), Platform::TextureFormat::Rgba8,
                                                Platform::Mipmaps::On);
    std::shared_ptr<Platform::Texture> texture = co_await storage;
    co_await Platform::NextFrame();
    for (std::size_t level = 0; level <= levels.size(); ++level) {
        const Platform::Picture& shown = level == 0 ? *picture : levels[level - 1];
        const std::size_t rowBytes = static_cast<std::size_t>(shown.Width()) * 4;
        const int band = static_cast<int>(std::max<std::size_t>(1, BandBytes / rowBytes));
        for (int row = 0; row < shown.Height(); row += band) {
            const int rows = std::min(band, shown.Height() - row);
            texture->UpdateLevel(static_cast<int>(level), row, rows,
                                 shown.Pixels().subspan(static_cast<std::size_t>(row) * rowBytes, rows * rowBytes));
            if (rows == band) co_await Platform::NextFrame();
        }
    }
    _mediaTexture = std::move(texture);
    OnImageLoaded();
}

void PhotoPlayer::OnImageLoaded() {
    isPlaying = true;
    width = _mediaTexture->Width();
    height = _mediaTexture->Height();
    OnPlayerEvent.Invoke(MultiPlayerEventType::ResolutionChanged, Error::None);
    OnPlayerEvent.Invoke(MultiPlayerEventType::FirstFrameReady, Error::None);
}

void PhotoPlayer::OnError() { OnPlayerEvent.Invoke(MultiPlayerEventType::Error, Error::LoadFailed); }

} // namespace MultiMediaPlayer
