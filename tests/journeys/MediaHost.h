#pragma once

#include "LocalServer.h"
#include "TemporaryFolder.h"

#include "app/AppRuntime.h"

#include <httplib.h>

#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// The media host on loopback that the journeys start the app against: documents at paths of the test's choice
// (the home feed at /feed_v1.5.json, media-info documents under /info) and, under /media, the media that the test
// makes in a folder of the host's own. In a document "{0}" stands for the host's address. It serves from its
// construction on, on a free port of 127.0.0.1 and threads of its own, until it goes.
class MediaHost {
public:
    // What the host does with an answer before it goes out: its body and type. By default it sends them as they
    // are. Called on the server's threads; it must outlive the host.
    using Answering = std::function<void(httplib::Response& response, std::string body, const std::string& type)>;

    explicit MediaHost(Answering answering = {});
    MediaHost(const MediaHost&) = delete;
    MediaHost& operator=(const MediaHost&) = delete;

    // "http://127.0.0.1:<port>".
    std::string Address() const;
    // The app's launch settings with this as its media host.
    App::LaunchSettings Settings() const;
    const std::filesystem::path& Folder() const { return _folder.Path(); }

    // Serves the document at the path, in place of one served there before; "{0}" in it stands for the address.
    // Any thread.
    void Serve(const std::string& path, std::string document, std::string type = "application/json");
    // Serves the home feed with these cards, each a JSON object in which "{0}" stands for the address.
    void ServeFeed(const std::vector<std::string>& cards);

    // A real video of `frames` frames (10 a second) at /media/<name>.
    void AddVideo(const std::string& name, int width, int height, int frames);
    // A picture at /media/<name>, red on its left half and blue on its right.
    void AddPicture(const std::string& name, int width, int height);
    // The walk of the player's journeys: walk_360.mov (320 x 180) and walk_180.mov (160 x 90) of `frames` frames,
    // a preview sheet of 2 x 5 frames, and its media-info document at /info/walk.json with both as its qualities,
    // the longer first. `fields` are more of the document's fields, each ending in a comma.
    void AddWalk(int frames, int durationSeconds, const std::string& fields = "");
    // The walk's card in a feed, which the walk's media-info document describes.
    static std::string WalkCard();

private:
    void Answer(const httplib::Request& request, httplib::Response& response);

    TemporaryFolder _folder;
    Answering _answering;
    mutable std::mutex _lock; // guards _documents; the handler runs on the server's threads
    std::map<std::string, std::pair<std::string, std::string>> _documents; // path: the template, its type
    httplib::Server _server;
    // Last, so that it stops serving before what the handler uses goes.
    std::optional<Platform::Testing::LocalServer> _local;
};
