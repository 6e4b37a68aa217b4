#include "core/utils/FileCacher.h"

#include "core/utils/CacheFilePair.h"
#include "core/utils/HashUtil.h"
#include "platform/base/AtomicFile.h"
#include "platform/base/JsonRecord.h"
#include "platform/base/Log.h"
#include "platform/device/Application.h"
#include "platform/net/Http.h"
#include "platform/net/Uri.h"
#include "platform/render/GraphicsLimits.h"
#include "platform/render/ImageDecoder.h"
#include "platform/scene/Wait.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>

namespace {

#ifdef TV_VERBOSE_CACHE_LOG
constexpr bool Verbose = true;
#else
constexpr bool Verbose = false;
#endif

template <class... Args> void Diagnostic(fmt::format_string<Args...> format, Args&&... args) {
    if constexpr (Verbose) Platform::Log::Debug("FileCacher: {}", fmt::format(format, std::forward<Args>(args)...));
}

// Pictures and sprite sheets: what a server may send us, and so what a copy on disk may hold.
Platform::HttpLimits Limits() { return Platform::HttpLimits::Picture(); }

} // namespace

FileCacher::LoadResult::LoadResult(std::shared_ptr<FileCacher> cacher, std::string url, bool reloadIfModified)
    : _cacher(std::move(cacher)), _url(std::move(url)), _reloadIfModified(reloadIfModified) {}

Platform::Task<> FileCacher::LoadResult::operator co_await() const {
    return _cacher->LoadFromCacheOrWeb(_url, _reloadIfModified);
}

FileCacher::LoadResult FileCacher::Load(std::string url, bool reloadIfModified) {
    return LoadResult(std::make_shared<FileCacher>(), std::move(url), reloadIfModified);
}

Platform::Task<> FileCacher::LoadFromCacheOrWeb(std::string url, bool reloadIfModified) {
    // The load may outlive every other holder of this object.
    const auto self = shared_from_this();
    if (url.empty()) {
        error = "URL is null or empty";
        co_return;
    }
    const auto address = Platform::Uri::Parse(url);
    if (!address || (address->Scheme() != "http" && address->Scheme() != "https")) {
        error = "Invalid URL format: " + Platform::Uri::ForLog(url);
        co_return;
    }
    if (IsFileInCache(url) && LoadInfoFromCache(url)) {
        if (reloadIfModified) co_await LoadIfModified(url);
        if (loadedFromWeb)
            co_await SaveToCache(url);
        else
            co_await LoadDataFromCache(url);
    }
    if (!loadedFromCache && !loadedFromWeb) {
        co_await LoadFromWWW(url);
        co_await SaveToCache(url);
    }
    if (!data || data->empty()) error = "Loaded data is null or empty";
    isLoaded = !error || error->empty();
    if (isLoaded) co_await DecodePicture();
    // Bytes that make no picture, such as an answer corrupted on its way with its length whole, are no copy to
    // keep: they came with the good picture's validators, so the server would confirm them as current on every
    // later load and the card would stay blank for good. Without the copy the next load asks afresh.
    if (_pictureError) Files(url).Remove();
}

Platform::Task<> FileCacher::LoadIfModified(std::string url) {
    Platform::HttpRequest request{.url = url, .limits = Limits()};
    // A validator the copy does not have is left out rather than sent empty.
    if (cachedFileInfo.lastModified && !cachedFileInfo.lastModified->empty())
        request.headers.Add("If-Modified-Since", *cachedFileInfo.lastModified);
    if (cachedFileInfo.etag && !cachedFileInfo.etag->empty())
        request.headers.Add("If-None-Match", *cachedFileInfo.etag);
    Diagnostic("revalidating {}", Platform::Uri::ForLog(url));
    Platform::HttpResponse response = co_await Platform::Http::Get(std::move(request));
    if (!response.Answered()) {
        Platform::Log::Error("[FileCacher] Revalidating {} failed: {}", Platform::Uri::ForLog(url),
                             response.ErrorText());
        co_return;
    }
    // Known by its number, whatever protocol version and wording the status line has.
    if (response.status == 304) {
        loadedFromWeb = false;
        co_return;
    }
    if (!response.Ok()) {
        Platform::Log::Error("[FileCacher] {}", response.ErrorText());
        co_return;
    }
    data = std::move(response.body);
    cachedFileInfo = GetFileInfoFromHeaders(response.headers);
    loadedFromWeb = true;
}

Platform::Task<> FileCacher::LoadFromWWW(std::string url) {
    Diagnostic("downloading {}", Platform::Uri::ForLog(url));
    // A named request: the compiler mishandles temporaries with destructors inside a co_await expression.
    Platform::HttpRequest request{.url = url, .limits = Limits()};
    Platform::HttpResponse response = co_await Platform::Http::Get(std::move(request));
    if (response.Ok()) {
        data = std::move(response.body);
        cachedFileInfo = GetFileInfoFromHeaders(response.headers);
        loadedFromWeb = true;
    } else {
        error = response.ErrorText();
    }
}

Platform::Task<> FileCacher::SaveToCache(std::string url) {
    if (!data || data->empty()) co_return;
    std::error_code ignored;
    std::filesystem::create_directories(CachePath(), ignored);
    co_await Platform::NextFrame();
    try {
        Files(url).Write(*data, Platform::JsonRecord::Write(cachedFileInfo));
        Diagnostic("saved {}", Platform::Uri::ForLog(url));
    } catch (const std::exception& failure) {
        // The bytes are in memory and this load succeeds; the next one downloads again.
        Diagnostic("not saved: {}", failure.what());
    }
}

Platform::Task<> FileCacher::LoadDataFromCache(std::string url) {
    loadedFromCache = false;
    // An empty data file is what a power cut can leave behind a rename; it is no copy.
    if (auto bytes = Files(url).ReadData(Limits().maxBodyBytes); bytes && !bytes->empty()) {
        data = std::move(*bytes);
        loadedFromCache = true;
    }
    co_await Platform::NextFrame();
}

Platform::Task<> FileCacher::DecodePicture() {
    if (!data) co_return;
    // The decoder gets its own copy, since the bytes stay readable through Data(); the future is named, as the
    // compiler mishandles temporaries with destructors inside a co_await expression.
    auto decoded = Platform::ImageDecoder::DecodeBytesAsync(*data, Platform::GraphicsLimits::Get().maxTextureSize);
    try {
        _picture = co_await decoded;
    } catch (const std::exception& failure) {
        _pictureError = failure.what();
    }
}

std::shared_ptr<Platform::Texture> FileCacher::Texture() {
    if (!_texture && data) _texture = GenerateTexture();
    return _texture;
}

std::shared_ptr<Platform::Texture> FileCacher::GenerateTexture() {
    if (!data || data->empty()) {
        error = "Cannot generate texture from null or empty data";
        return nullptr;
    }
    if (_pictureError) {
        error = "Failed to generate texture: " + *_pictureError;
        return nullptr;
    }
    // Still decoding: the load has not ended, so there is nothing to show yet and nothing has failed.
    if (!_picture) return nullptr;
    const Platform::Picture picture = std::move(*_picture);
    _picture.reset();
    if (picture.Width() == 0 || picture.Height() == 0) {
        error = fmt::format("Generated texture has invalid dimensions: {}x{}", picture.Width(), picture.Height());
        return nullptr;
    }
    auto texture =
        std::make_shared<Platform::Texture>(picture.Width(), picture.Height(), Platform::TextureFormat::Rgba8);
    if (!texture->Valid()) {
        error = fmt::format("Failed to generate texture: no texture of {}x{} could be made", picture.Width(),
                            picture.Height());
        return nullptr;
    }
    texture->Upload(picture.Pixels());
    texture->SetOpacity(picture.Opacity());
    return texture;
}

std::filesystem::path FileCacher::GenerateCachePath() {
    const Platform::IApplicationInfo& info = Platform::Application::Info();
    return info.TemporaryCachePath() / HashUtil::GetMd5Hash(info.ProductName());
}

const std::filesystem::path& FileCacher::CachePath() {
    if (!_cachePath) _cachePath = GenerateCachePath();
    return *_cachePath;
}

bool FileCacher::IsFileInCache(const std::string& url) { return Files(url).Exists(); }

std::filesystem::path FileCacher::Url2LocalCacheName(const std::string& url) {
    return CachePath() / HashUtil::GetMd5Hash(url);
}

CacheFilePair FileCacher::Files(const std::string& url) { return CacheFilePair(Url2LocalCacheName(url)); }

FileCacher::CacheFileInfo FileCacher::GetFileInfoFromHeaders(const Platform::HttpHeaders& headers) {
    CacheFileInfo info;
    const auto take = [&](std::string_view name, std::optional<std::string>& field) {
        if (auto value = headers.Find(name)) field = std::string(*value);
    };
    take("Etag", info.etag);
    take("Expires", info.expires);
    take("Last-Modified", info.lastModified);
    return info;
}

bool FileCacher::LoadInfoFromCache(const std::string& url) {
    const auto text = Files(url).ReadSidecar();
    if (!text) return false;
    try {
        cachedFileInfo = Platform::JsonRecord::Read<CacheFileInfo>(*text);
        return true;
    } catch (const std::exception& failure) {
        // Treated as no copy: the address is downloaded and both files are written afresh.
        Diagnostic("unreadable sidecar: {}", failure.what());
        return false;
    }
}

int FileCacher::CleanupCache(int maxAgeDays, int maxFiles) {
    try {
        const std::filesystem::path folder = GenerateCachePath();
        if (!std::filesystem::is_directory(folder)) return 0;
        struct Entry {
            std::filesystem::path path;
            std::filesystem::file_time_type written;
        };
        std::vector<Entry> entries;
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.is_regular_file()) entries.push_back({entry.path(), entry.last_write_time()});
        std::sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.written > b.written; });
        const auto cutOff = std::filesystem::file_time_type::clock::now() - std::chrono::days(maxAgeDays);
        int deleted = 0;
        int kept = 0;
        for (const Entry& entry : entries) {
            const std::string name = entry.path.filename().string();
            std::error_code failure;
            if (name.ends_with(Platform::AtomicFile::TemporarySuffix)) {
                if (entry.written < cutOff) std::filesystem::remove(entry.path, failure);
                continue;
            }
            if (entry.path.extension() == CacheFilePair::SidecarExtension) continue;
            const bool tooMany = maxFiles > 0 && kept >= maxFiles;
            if (entry.written >= cutOff && !tooMany) {
                ++kept;
                continue;
            }
            // The sidecar goes first, so that a data file left behind by a failure is no copy.
            const CacheFilePair pair(entry.path);
            std::filesystem::remove(pair.SidecarFile(), failure);
            if (failure || !std::filesystem::remove(entry.path, failure) || failure) continue;
            ++deleted;
        }
        return deleted;
    } catch (const std::exception&) {
        return 0;
    }
}
