#include "playback/PhotoPlayer.h"

#include "core/services/NativeMediaService.h"
#include "platform/base/Log.h"
#include "platform/net/Http.h"
#include "platform/net/Uri.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/ImageDecoder.h"
#include "platform/scene/Wait.h"

#include <filesystem>
#include <optional>
#include <system_error>

namespace MultiMediaPlayer {

namespace {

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
    SetLoadedTexture(*image);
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
    SetLoadedTexture(*image);
}

void PhotoPlayer::SetLoadedTexture(const Platform::Picture& image) {
    // The texture is reused when the new picture has its size; otherwise a new one takes its place.
    if (!_mediaTexture || _mediaTexture->Width() != image.Width() || _mediaTexture->Height() != image.Height())
        _mediaTexture = std::make_shared<Platform::Texture>(image.Width(), image.Height(),
                                                            Platform::TextureFormat::Rgba8, Platform::Mipmaps::On);
    _mediaTexture->Upload(image.Pixels());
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
