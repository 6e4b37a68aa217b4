#pragma once

#include "platform/base/Task.h"
#include "platform/net/HttpHeaders.h"
#include "platform/render/Picture.h"
#include "platform/render/Texture.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class CacheFilePair;

// Downloads one file over http or https and keeps a copy on disk, so that the next load of the same address
// can be answered from the copy once a conditional request has confirmed it is current; and makes a texture
// of the loaded picture. One FileCacher serves one load:
//
//     auto load = FileCacher::Load(url, true);
//     co_await load;
//     std::shared_ptr<Platform::Texture> texture = load.Cacher()->Texture();
//
// On disk, under the platform's temporary-cache path: a folder named by the MD5 digest of the product name,
// and in it, for each address, a data file named by the MD5 digest of the address and its sidecar (see
// CacheFilePair) holding the copy's validators as JSON. A damaged or unreadable sidecar counts as no copy, and
// bytes that make no picture are not kept, so that the next load downloads the address afresh.
//
// The picture is decoded off the main thread as the last step of the load. Main thread only; the load
// resumes in later frames, so a scene must be running.
class FileCacher : public std::enable_shared_from_this<FileCacher> {
public:
    // The validators of the disk copy, or of the latest server answer: the values of the answer's "Etag",
    // "Expires" and "Last-Modified" fields. The expiry is kept and never consulted.
    struct CacheFileInfo {
        std::optional<std::string> etag;
        std::optional<std::string> expires;
        std::optional<std::string> lastModified;

        bool operator==(const CacheFileInfo&) const = default;

        static void JsonFields(auto&& field) {
            field("etag", &CacheFileInfo::etag);
            field("expires", &CacheFileInfo::expires);
            field("lastModified", &CacheFileInfo::lastModified);
        }
    };

    // The load, not yet started: awaiting it runs the load, once, and waits for its end; then Cacher holds the
    // outcome.
    class LoadResult {
    public:
        LoadResult(std::shared_ptr<FileCacher> cacher, std::string url, bool reloadIfModified);
        const std::shared_ptr<FileCacher>& Cacher() const { return _cacher; }
        Platform::Task<> operator co_await() const;

    private:
        std::shared_ptr<FileCacher> _cacher;
        std::string _url;
        bool _reloadIfModified;
    };

    // With `reloadIfModified` false a copy on disk is used without asking the server, however old it is.
    static LoadResult Load(std::string url, bool reloadIfModified);

    // Deletes the data files (with their sidecars) last written more than `maxAgeDays` days ago, and those
    // beyond the `maxFiles` newest (0 or less: no count limit), and stray files of writes that were cut off.
    // Returns how many data files went; 0 when the folder is missing or cannot be listed.
    static int CleanupCache(int maxAgeDays, int maxFiles);

    // The failure of the load or of the texture; absent or empty when there is none. Addresses in it are
    // without user name and password.
    const std::optional<std::string>& Error() const { return error; }
    // Set when a load that reached its end found data.
    bool IsLoaded() const { return isLoaded; }
    bool LoadedFromCache() const { return loadedFromCache; }
    bool LoadedFromWeb() const { return loadedFromWeb; }
    const std::optional<std::vector<std::uint8_t>>& Data() const { return data; }
    const CacheFileInfo& CachedFileInfo() const { return cachedFileInfo; }

    // The picture as a texture, made on the first call after the load; null when there are no bytes or they
    // are no picture, with Error() saying which. Needs the GL context current. isLoaded does not change.
    std::shared_ptr<Platform::Texture> Texture();

private:
    Platform::Task<> LoadFromCacheOrWeb(std::string url, bool reloadIfModified);
    Platform::Task<> LoadIfModified(std::string url);
    Platform::Task<> LoadFromWWW(std::string url);
    Platform::Task<> SaveToCache(std::string url);
    Platform::Task<> LoadDataFromCache(std::string url);
    Platform::Task<> DecodePicture();
    std::shared_ptr<Platform::Texture> GenerateTexture();
    static std::filesystem::path GenerateCachePath();
    const std::filesystem::path& CachePath();
    bool IsFileInCache(const std::string& url);
    std::filesystem::path Url2LocalCacheName(const std::string& url);
    CacheFilePair Files(const std::string& url);
    static CacheFileInfo GetFileInfoFromHeaders(const Platform::HttpHeaders& headers);
    bool LoadInfoFromCache(const std::string& url);

    std::optional<std::string> error;
    bool isLoaded = false;
    bool loadedFromCache = false;
    bool loadedFromWeb = false;
    std::optional<std::vector<std::uint8_t>> data;
    std::shared_ptr<Platform::Texture> _texture;
    std::optional<std::filesystem::path> _cachePath;
    CacheFileInfo cachedFileInfo;

    // The decoded picture until the texture takes it, or why the bytes did not decode.
    std::optional<Platform::Picture> _picture;
    std::optional<std::string> _pictureError;
};
