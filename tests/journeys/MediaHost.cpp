/*
 * Answers HTTP requests on loopback from two sources: documents held in a map and files in a
 * temporary folder. Serve and the methods built on it fill the map, while the Add methods write
 * the files. Answer looks in the map first, so a document served under /media/ hides a file of the
 * same name. What it finds goes out through the answering function, while its 404s bypass that.
 */
#include "MediaHost.h"

#include "PictureFixtures.h"
#include "VideoFixtures.h"

#include <fmt/format.h>

#include <fstream>
#include <iterator>

namespace {

// Goes by the last extension and is case-sensitive, so "a.PNG" gets the fallback type.
std::string TypeOfMedium(const std::filesystem::path& name) {
    const std::string extension = name.extension().string();
    if (extension == ".png") return "image/png";
    if (extension == ".mp4") return "video/mp4";
    if (extension == ".mov") return "video/quicktime";
    return "application/octet-stream";
}

} // namespace

MediaHost::MediaHost(Answering answering) : _answering(std::move(answering)) {
    // Calling an empty std::function throws, so the default is filled in before a request can
    // arrive.
    if (!_answering)
        _answering = [](httplib::Response& response, std::string body, const std::string& type) {
            response.set_content(std::move(body), type.c_str());
        };
    _server.Get(R"(/.*)",
                [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
    _local.emplace(_server);
}

std::string MediaHost::Address() const { return fmt::format("http://127.0.0.1:{}", _local->Port()); }

App::LaunchSettings MediaHost::Settings() const {
    App::LaunchSettings settings;
    settings.hosts.mediaHost = Address();
    return settings;
}

void MediaHost::Serve(const std::string& path, std::string document, std::string type) {
    std::lock_guard guard(_lock);
    _documents[path] = {std::move(document), std::move(type)};
}

void MediaHost::ServeFeed(const std::vector<std::string>& cards) {
    std::string items;
    // The comma goes in only once there is text before it; no cards give an empty "items" array.
    for (const std::string& card : cards) items += (items.empty() ? "" : ", ") + card;
    Serve("/feed_v1.5.json", R"({"message": "OK", "data": {"title": "Home", "items": [)" + items + "]}}");
}

void MediaHost::AddVideo(const std::string& name, int width, int height, int frames) {
    VideoFixtures::MakeVideo(Folder() / name, width, height, frames);
}

void MediaHost::AddPicture(const std::string& name, int width, int height) {
    TemporaryFolder::WriteFile(Folder() / name, PictureFixtures::EncodeHalves(width, height, "png"));
}

void MediaHost::AddWalk(int frames, int durationSeconds, const std::string& fields) {
    AddVideo("walk_360.mov", 320, 180, frames);
    AddVideo("walk_180.mov", 160, 90, frames);
    // With the 2 rows and 5 columns stated below, 200 x 36 makes each preview 40 x 18.
    AddPicture("sheet.png", 200, 36);
    Serve("/info/walk.json", R"({"title": "Evening walk", "type": "video", "durationSeconds": )" +
                                 std::to_string(durationSeconds) + ", " + fields + R"(
        "sources": [{"url": "{0}/media/walk_360.mov", "title": "360p", "bitrate": 2000000},
                    {"url": "{0}/media/walk_180.mov", "title": "180p", "bitrate": 500000}],
        "imageTimeline": {"url": "{0}/media/sheet.png", "rows": 2, "cols": 5}})");
}

std::string MediaHost::WalkCard() {
    return R"({"title": "Evening walk", "type": "video", "metaUrl": "{0}/info/walk.json"})";
}

void MediaHost::Answer(const httplib::Request& request, httplib::Response& response) {
    std::optional<std::pair<std::string, std::string>> document;
    {
        std::lock_guard guard(_lock);
        // Copied under the lock, so that the answering function runs without it: a slow one does
        // not hold up Serve, and one that calls Serve does not deadlock.
        if (const auto found = _documents.find(request.path); found != _documents.end()) document = found->second;
    }
    if (document) {
        // Replaced by hand, since a document's own braces are not fmt's.
        std::string body = document->first;
        const std::string address = Address();
        // The search resumes behind the inserted address, so each pass moves on and inserted text
        // is not searched again.
        for (size_t at = body.find("{0}"); at != std::string::npos; at = body.find("{0}", at + address.size()))
            body.replace(at, 3, address);
        return _answering(response, std::move(body), document->second);
    }
    const std::string prefix = "/media/";
    // A path outside /media/ becomes an empty name and so a 404, as does "/media/a/b.png", whose
    // name keeps a slash.
    const std::string name = request.path.starts_with(prefix) ? request.path.substr(prefix.size()) : "";
    // Only plain names in the folder: no way out of it.
    if (name.empty() || name.find('/') != std::string::npos || name.starts_with(".")) {
        response.status = 404;
        return;
    }
    std::ifstream file(Folder() / name, std::ios::binary);
    if (!file) {
        response.status = 404;
        return;
    }
    // The extra parentheses keep this from being parsed as a function declaration.
    std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    _answering(response, std::move(bytes), TypeOfMedium(name));
}
