/*
 * Serves a sample folder over HTTP on the local machine, from a thread of its own. Start binds a
 * free port before the thread begins, so the address is known as soon as it returns; Stop ends the
 * listening and joins the thread. JSON documents are read whole and get the server's address
 * filled in, while other files are streamed from disk in pieces. Both kinds carry validators, so a
 * client that already holds the current version gets a short 304 answer.
 */
#include "samples/SampleServer.h"

#include "samples/SampleGenerator.h"

#include <fmt/format.h>

#include <cstdint>
#include <ctime>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <sys/stat.h>
#include <utility>

namespace Samples {
namespace {

// Extensions are compared as written, so ".JPG" falls through to the general type at the end.
std::string ContentType(const std::filesystem::path& file) {
    const auto extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".mp4") return "video/mp4";
    if (extension == ".m4a") return "audio/mp4";
    if (extension == ".jpg") return "image/jpeg";
    if (extension == ".png") return "image/png";
    return "application/octet-stream";
}

// HTTP dates are in GMT, hence gmtime_r: time 0 gives "Thu, 01 Jan 1970 00:00:00 GMT".
std::string HttpDate(std::time_t time) {
    std::tm parts{};
    gmtime_r(&time, &parts);
    char text[64];
    std::strftime(text, sizeof text, "%a, %d %b %Y %H:%M:%S GMT", &parts);
    return text;
}

std::time_t ParseHttpDate(const std::string& text) {
    std::tm parts{};
    const char* end = strptime(text.c_str(), "%a, %d %b %Y %H:%M:%S GMT", &parts);
    // Text left over after the date counts as a failure and gives -1. timegm reads the parts as
    // UTC, where mktime would apply the local time zone.
    return end && *end == '\0' ? timegm(&parts) : -1;
}

// The file's modification time in whole seconds and in nanoseconds; 0 when it cannot be read.
std::pair<std::time_t, long long> ModificationTime(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) return {0, 0};
    return {status.st_mtim.tv_sec,
            static_cast<long long>(status.st_mtim.tv_sec) * 1'000'000'000 + status.st_mtim.tv_nsec};
}

std::uint64_t Fingerprint(std::string_view bytes) {
    std::uint64_t hash = 1469598103934665603ull;
    // The cast matters where char is signed: a byte of 0x80 or more would otherwise widen to a
    // negative number and flip the upper bits too. The multiplication wraps at 64 bits, which is
    // well defined for unsigned numbers.
    for (const char byte : bytes) hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    return hash;
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream input(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(input), std::istreambuf_iterator<char>()};
}

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
    // The search goes on behind the inserted text, so a replacement that contains `from` is not
    // replaced again. `from` must not be empty, or the loop would find a match without end.
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Whether the request's validators show that the client holds this version already.
bool IsUnchanged(const httplib::Request& request, const std::string& tag, std::time_t modified) {
    // When this header is present it decides alone and the date is ignored. It may list several
    // tags or mark them as weak with W/, and a search for the quoted tag finds it in either form.
    if (request.has_header("If-None-Match")) {
        const std::string wanted = request.get_header_value("If-None-Match");
        return wanted == "*" || wanted.find(tag) != std::string::npos;
    }
    if (request.has_header("If-Modified-Since")) {
        const std::time_t since = ParseHttpDate(request.get_header_value("If-Modified-Since"));
        // A date that could not be read is -1 and counts as changed, so the file is sent in full.
        return since >= 0 && modified <= since;
    }
    return false;
}

// The first byte of a single "bytes=" range, when the request asks for one that starts past the end.
bool StartsPastEnd(const httplib::Request& request, size_t size) {
    if (request.ranges.size() != 1) return false;
    const auto [first, last] = request.ranges.front();
    if (first < 0) return last == 0; // a suffix of no bytes
    // Offsets count from 0, so in a file of 500 bytes a range starting at 499 is still good and
    // one at 500 is not.
    return static_cast<size_t>(first) >= size;
}

constexpr std::string_view TermsText =
    "<p>These samples are made for trying the viewer out. You may watch, copy and share them freely.</p>"
    "<p>They come as they are, with no promise that they suit any purpose.</p>";
constexpr std::string_view PrivacyText =
    "<p>This server keeps nothing about you: it logs no requests and sets no cookies.</p>"
    "<p>It runs on your own computer and answers only that computer.</p>";

} // namespace

// The folder is made absolute so that a later change of working directory doesn't move it.
// Handlers are tried in the order they are added, so the two pages must come before the pattern
// that matches every path.
SampleServer::SampleServer(std::filesystem::path folder) : _folder(std::filesystem::absolute(folder)) {
    _server.Get("/static/terms", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerPage(request, response, "Terms of use", TermsText);
    });
    _server.Get("/static/privacy", [this](const httplib::Request& request, httplib::Response& response) {
        AnswerPage(request, response, "Privacy", PrivacyText);
    });
    _server.Get(".*",
                [this](const httplib::Request& request, httplib::Response& response) { Answer(request, response); });
}

SampleServer::~SampleServer() { Stop(); }

void SampleServer::Start() {
    _port = _server.bind_to_any_port("127.0.0.1");
    if (_port <= 0) throw std::runtime_error("the sample server found no free port on 127.0.0.1");
    _thread = std::thread([this] { _server.listen_after_bind(); });
}

void SampleServer::Stop() {
    // Does nothing before Start or on a second call, which lets the destructor call it in any
    // case. The wait below is needed because stop has no effect on a server that isn't running
    // yet, and join would then never return.
    if (!_thread.joinable()) return;
    while (!_server.is_running()) std::this_thread::yield();
    _server.stop();
    _thread.join();
}

std::string SampleServer::Address() const { return fmt::format("http://127.0.0.1:{}", _port); }

void SampleServer::Answer(const httplib::Request& request, httplib::Response& response) {
    // Normalizing folds inner steps back: "/media/../info/a.json" becomes "info/a.json". A path
    // that climbs above the root keeps its leading "..", which the test below looks for.
    const std::filesystem::path asked = std::filesystem::path(request.path).relative_path().lexically_normal();
    const std::filesystem::path file = _folder / asked;
    // No way out of the folder, and no hidden files such as the collection's stamp.
    const bool inside = !asked.empty() && *asked.begin() != ".." && request.path.find('\0') == std::string::npos &&
                        !asked.filename().string().starts_with('.');
    // With an error code, a path that can't be examined counts as not found instead of throwing.
    std::error_code error;
    if (!inside || !std::filesystem::is_regular_file(file, error)) {
        response.status = 404;
        response.set_content("Not found\n", "text/plain");
        return;
    }
    const auto [modified, modifiedNanoseconds] = ModificationTime(file);
    response.set_header("Last-Modified", HttpDate(modified));
    // Lets the client keep a copy but makes it ask each time, which is when the tag and date below
    // are compared.
    response.set_header("Cache-Control", "no-cache");
    response.set_header("Accept-Ranges", "bytes");

    std::shared_ptr<const std::string> document;
    std::string tag;
    size_t size = 0;
    if (file.extension() == ".json") {
        std::string text = ReadAll(file);
        ReplaceAll(text, SampleGenerator::HostPlaceholder, Address());
        // The tag is taken after the address is filled in. The port can differ from one run to the
        // next, and a copy naming an old port must not match.
        tag = fmt::format("\"{:016x}\"", Fingerprint(text));
        size = text.size();
        document = std::make_shared<const std::string>(std::move(text));
    } else {
        size = std::filesystem::file_size(file);
        tag = fmt::format("\"{:x}-{:x}\"", size, modifiedNanoseconds);
    }
    // Set ahead of the early returns, so that a 304 answer carries the tag as well.
    response.set_header("ETag", tag);
    if (IsUnchanged(request, tag, modified)) {
        response.status = 304;
        return;
    }
    if (StartsPastEnd(request, size)) {
        response.status = 416;
        response.set_header("Content-Range", fmt::format("bytes */{}", size));
        return;
    }
    const std::string type = ContentType(file);
    if (document) {
        response.set_content(*document, type);
        return;
    }
    // Runs after Answer has returned, so it holds its own copy of the path. It is called again
    // with a later offset until everything is sent: 600 KiB go out as 256, 256 and 88. Reading
    // nothing, as when the file has become shorter, returns false and ends the transfer.
    response.set_content_provider(size, type, [file](size_t offset, size_t length, httplib::DataSink& sink) {
        std::ifstream input(file, std::ios::binary);
        input.seekg(static_cast<std::streamoff>(offset));
        std::string chunk(std::min<size_t>(length, size_t{256} * 1024), '\0');
        input.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
        const auto read = static_cast<size_t>(input.gcount());
        return read > 0 && sink.write(chunk.data(), read);
    });
}

void SampleServer::AnswerPage(const httplib::Request&, httplib::Response& response, std::string_view title,
                              std::string_view body) {
    // Title and body go in as they are, so they must already be valid HTML. Doubled braces stand
    // for single ones in the style rule.
    response.set_content(fmt::format("<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\">"
                                     "<meta name=\"viewport\" content=\"width=device-width\"><title>{0}</title>"
                                     "<style>body{{font-family:sans-serif;max-width:36em;margin:2em auto;padding:0 1em;"
                                     "line-height:1.5;color:#15181D;background:#F6F7F9}}</style></head>"
                                     "<body><h1>{0}</h1>{1}</body></html>\n",
                                     title, body),
                         "text/html; charset=utf-8");
}

} // namespace Samples
