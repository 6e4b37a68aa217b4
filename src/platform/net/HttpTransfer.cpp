/*
 * Runs one HTTP request on a libcurl easy handle and turns what comes back into an HttpResponse.
 * The constructor sets every option; curl's callbacks then reach OnConnected, OnHeaderLine and
 * OnBody, which gather the answer and note when the last byte came. CheckSilence measures the
 * quiet spell against that time. Finish comes last, with curl's result code, and moves the
 * gathered answer out. A reason stored in _failure on the way takes precedence over curl's code,
 * which Describe words otherwise.
 */
#include "platform/net/HttpTransfer.h"

#include "platform/net/Uri.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>

namespace Platform {
namespace {

// Header fields beyond this, over all answers of a redirect chain, are hostile, not informative.
constexpr std::size_t MaxHeaderBytes = std::size_t{256} * 1024;

CURL* Easy(void* handle) { return static_cast<CURL*>(handle); }

// The pointer is the `this` that Configure gave to curl, so the object must stay at one address
// while its handle is in use.
HttpTransfer& From(void* userData) { return *static_cast<HttpTransfer*>(userData); }

size_t ReceiveHeader(char* data, size_t size, size_t count, void* userData) {
    const size_t length = size * count;
    // Any count other than the full length makes curl abort the transfer; OnHeaderLine has stored
    // the reason by then.
    return From(userData).OnHeaderLine({data, length}) ? length : 0;
}

size_t ReceiveBody(char* data, size_t size, size_t count, void* userData) {
    const size_t length = size * count;
    // Returning 0 would not signal a failure for an empty chunk, whose full length is 0 as well,
    // hence the explicit error value.
    return From(userData).OnBody({data, length}) ? length : CURL_WRITEFUNC_ERROR;
}

// Runs once a connection stands (new or reused), before each request on it, redirects included.
int Connected(void* userData, char*, char*, int, int) {
    From(userData).OnConnected();
    return CURL_PREREQFUNC_OK;
}

std::string_view Trim(std::string_view text) {
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
        text.remove_suffix(1);
    return text;
}

int StatusCodeOf(std::string_view statusLine) {
    const auto space = statusLine.find(' ');
    if (space == std::string_view::npos || statusLine.size() < space + 4) return 0;
    int code = 0;
    for (char digit : statusLine.substr(space + 1, 3)) {
        if (digit < '0' || digit > '9') return 0;
        code = code * 10 + (digit - '0');
    }
    return code;
}

// The g format drops trailing zeros: 20000 ms gives "20 s" and 1500 ms gives "1.5 s".
std::string Seconds(std::chrono::milliseconds duration) {
    return fmt::format("{:g} s", static_cast<double>(duration.count()) / 1000.0);
}

// Uses a larger unit only for exact multiples, so a limit is never rounded in a message: 262144
// gives "256 KiB", but 1536 stays "1536 bytes".
std::string Bytes(std::size_t count) {
    constexpr std::size_t KiB = 1024;
    if (count >= KiB * KiB && count % (KiB * KiB) == 0) return fmt::format("{} MiB", count / (KiB * KiB));
    if (count >= KiB && count % KiB == 0) return fmt::format("{} KiB", count / KiB);
    return fmt::format("{} bytes", count);
}

// curl_easy_setopt is variadic and converts nothing, so the value must already have the type the
// option expects; hence the 1L literals and the casts at the calls.
template <class Value> void Set(CURL* handle, CURLoption option, Value value) {
    if (curl_easy_setopt(handle, option, value) != CURLE_OK)
        throw std::runtime_error(fmt::format("The HTTP transport refused setting {}", static_cast<int>(option)));
}

} // namespace

void HttpTransfer::EasyCleanup::operator()(void* handle) const { curl_easy_cleanup(Easy(handle)); }

void HttpTransfer::ListFree::operator()(curl_slist* list) const { curl_slist_free_all(list); }

HttpTransfer::HttpTransfer(std::uint64_t id, HttpRequest request, const std::optional<std::string>& proxy)
    : _id(id), _request(std::move(request)), _handle(curl_easy_init()) {
    if (!_handle) throw std::runtime_error("Out of memory for an HTTP transfer");
    // When this throws, the destructor does not run, but the members already built are destroyed,
    // and the handle goes with them.
    Configure(proxy);
}

HttpTransfer::~HttpTransfer() = default;

void HttpTransfer::Configure(const std::optional<std::string>& proxy) {
    CURL* handle = Easy(_handle.get());
    const HttpLimits& limits = _request.limits;
    // Leads from the bare curl handle back to this object, for code that is told only which handle
    // has finished.
    Set(handle, CURLOPT_PRIVATE, static_cast<void*>(this));
    Set(handle, CURLOPT_URL, _request.url.c_str());
    if (_request.method == HttpMethod::Post) {
        // The body lives in _request as long as the handle does, so the transport need not copy it.
        Set(handle, CURLOPT_POST, 1L);
        Set(handle, CURLOPT_POSTFIELDS, _request.body.data());
        // An explicit size lets the body contain NUL bytes; without it curl would measure the text
        // up to the first one.
        Set(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(_request.body.size()));
    } else {
        Set(handle, CURLOPT_HTTPGET, 1L);
    }
    Set(handle, CURLOPT_PROTOCOLS_STR, "http,https");
    // The list above covers the starting address; this one covers where redirects lead.
    Set(handle, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    Set(handle, CURLOPT_FOLLOWLOCATION, 1L);
    Set(handle, CURLOPT_MAXREDIRS, static_cast<long>(limits.maxRedirects));
    // Keeps the status line in its HTTP/1.1 form, reason phrase included, which callers compare as text.
    Set(handle, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    // The empty text offers every encoding this build of the transport can decode.
    Set(handle, CURLOPT_ACCEPT_ENCODING, "");
    Set(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    // The peer check validates the certificate chain; this one requires that the certificate names
    // the host asked for. Neither replaces the other.
    Set(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // Signals cannot interrupt a worker thread; the resolver runs in its own thread instead.
    Set(handle, CURLOPT_NOSIGNAL, 1L);
    Set(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    // Refuses a declared length above the bound before the first body byte; the body callback catches the rest.
    Set(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
    Set(handle, CURLOPT_HEADERFUNCTION, &ReceiveHeader);
    Set(handle, CURLOPT_HEADERDATA, static_cast<void*>(this));
    Set(handle, CURLOPT_WRITEFUNCTION, &ReceiveBody);
    Set(handle, CURLOPT_WRITEDATA, static_cast<void*>(this));
    Set(handle, CURLOPT_PREREQFUNCTION, &Connected);
    Set(handle, CURLOPT_PREREQDATA, static_cast<void*>(this));
    // With no value given, curl falls back to its own default, the proxy environment variables.
    if (proxy) Set(handle, CURLOPT_PROXY, proxy->c_str());

    std::vector<std::string> lines;
    for (const HttpHeader& header : _request.headers) {
        // "Name;" sends an empty field, "Name:" would remove it; an empty value sends nothing at all.
        if (!header.value.empty()) lines.push_back(header.name + ": " + header.value);
    }
    // A POST would otherwise wait for a "100 Continue" that servers of ours never send before the body.
    if (_request.method == HttpMethod::Post) lines.emplace_back("Expect:");
    curl_slist* list = nullptr;
    for (const std::string& line : lines) {
        // Copies the line, so `lines` may go at the end of this function. On failure it returns
        // null and leaves the old list intact, which is why the result gets its own variable: the
        // old list can still be freed.
        curl_slist* longer = curl_slist_append(list, line.c_str());
        if (!longer) {
            curl_slist_free_all(list);
            throw std::runtime_error("Out of memory for the request header fields");
        }
        list = longer;
    }
    // Curl keeps only a pointer to the list, so the member must hold it for as long as the
    // transfer runs.
    _headerList.reset(list);
    if (list) Set(handle, CURLOPT_HTTPHEADER, list);
}

// None before a connection stands or between two hops of a redirect, where the connect timeout
// applies instead. With the last byte at 5 s and a limit of 20 s, the deadline is 25 s.
std::optional<HttpTransfer::Clock::time_point> HttpTransfer::SilenceDeadline() const {
    if (!_connected) return std::nullopt;
    return _lastByte + _request.limits.silenceTimeout;
}

// True when the deadline is reached, the exact moment included. This only records the reason for
// Finish; stopping the transfer is left to the caller.
bool HttpTransfer::CheckSilence(Clock::time_point now) {
    const auto deadline = SilenceDeadline();
    if (!deadline || now < *deadline) return false;
    _failure = fmt::format("No data from {} for {}", Where(), Seconds(_request.limits.silenceTimeout));
    return true;
}

void HttpTransfer::OnConnected() {
    _connected = true;
    // Counting starts here, so time spent queueing or connecting is not taken from the server's
    // first quiet spell.
    _lastByte = Clock::now();
}

bool HttpTransfer::OnHeaderLine(std::string_view line) {
    _lastByte = Clock::now();
    // Not reset when a new answer begins, so all hops of a redirect chain share one bound.
    _headerBytes += line.size();
    if (_headerBytes > MaxHeaderBytes) {
        _failure = fmt::format("The answer from {} has more than {} of header fields", Where(), Bytes(MaxHeaderBytes));
        return false;
    }
    const std::string_view content = Trim(line);
    // Tests the raw line, not the trimmed one, so a folded line whose text begins with "HTTP/" is
    // not taken for a new answer.
    if (line.starts_with("HTTP/")) {
        // Each answer of a redirect chain (and a proxy's own answer) starts afresh; the last one stays.
        _headers.Clear();
        _headers.Add(std::string(HttpHeaders::StatusLine), std::string(content));
        _statusCode = StatusCodeOf(content);
        return true;
    }
    if (content.empty()) {
        // The end of an answer's fields. A redirect closes this hop: silence counts again once the next connects.
        const bool redirect = _statusCode >= 300 && _statusCode <= 399 && _statusCode != 304;
        const auto location = _headers.Find("Location");
        if (redirect && location) {
            _connected = false;
            _redirectTarget = *location;
            // Noted now, while curl's current address is still the redirecting server's; Describe
            // needs it after curl has moved on.
            _redirectedBy = Where();
        }
        return true;
    }
    if ((line.front() == ' ' || line.front() == '\t') && !_headers.Empty()) {
        // An obsolete folded line continues the field before it.
        _headers.AppendToLast(content);
        return true;
    }
    // Splits at the first colon only, so a value may hold more of them: "Host: a:80" gives "Host"
    // and "a:80". A line without one is skipped.
    const auto colon = content.find(':');
    if (colon == std::string_view::npos) return true;
    _headers.Add(std::string(Trim(content.substr(0, colon))), std::string(Trim(content.substr(colon + 1))));
    return true;
}

bool HttpTransfer::OnBody(std::string_view bytes) {
    _lastByte = Clock::now();
    // The body never exceeds the bound, so the subtraction cannot wrap, whereas a sum might. With
    // a bound of 100 and 90 bytes held, a chunk of 10 still fits and one of 11 fails.
    if (bytes.size() > _request.limits.maxBodyBytes - _body.size()) {
        _failure = fmt::format("The answer from {} is larger than {}", Where(), Bytes(_request.limits.maxBodyBytes));
        return false;
    }
    if (_body.empty()) {
        // One allocation for a declared length instead of a doubling series, which for a large picture would
        // briefly hold twice its size.
        curl_off_t declared = -1;
        curl_easy_getinfo(Easy(_handle.get()), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &declared);
        // The declared length is only the server's claim, so the bound caps it. For a compressed
        // answer it counts the compressed bytes, and the buffer may still grow.
        if (declared > 0) _body.reserve(std::min(static_cast<std::size_t>(declared), _request.limits.maxBodyBytes));
    }
    _body.insert(_body.end(), bytes.begin(), bytes.end());
    return true;
}

// Call once, after the transfer has ended, as it moves the header fields and body out. On failure
// only `error` is filled: the status stays 0 and a partly received body is not passed on.
HttpResponse HttpTransfer::Finish(int result) {
    HttpResponse response;
    CURL* handle = Easy(_handle.get());
    // Comes first because an abort from a callback reaches curl's result only as a general write
    // error, without the actual reason.
    if (!_failure.empty()) {
        response.error = _failure;
    } else if (result != CURLE_OK) {
        response.error = Describe(result);
    } else {
        long status = 0;
        curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response.status = static_cast<int>(status);
        response.headers = std::move(_headers);
        response.body = std::move(_body);
        const char* finalUrl = nullptr;
        curl_easy_getinfo(handle, CURLINFO_EFFECTIVE_URL, &finalUrl);
        // The text belongs to the handle, so the response takes its own copy.
        response.finalUrl = finalUrl ? finalUrl : _request.url;
    }
    return response;
}

// Names the server currently addressed, which after a redirect is the new one. Only host and port
// are used, so user name, password, path and query stay out of the messages.
std::string HttpTransfer::Where() const {
    const char* current = nullptr;
    curl_easy_getinfo(Easy(_handle.get()), CURLINFO_EFFECTIVE_URL, &current);
    const auto uri = Uri::Parse(current ? current : _request.url);
    if (!uri || uri->Host().empty()) return "the server";
    if (uri->Port() < 0) return uri->Host();
    return fmt::format("{}:{}", uri->Host(), uri->Port());
}

std::string HttpTransfer::Describe(int result) const {
    long systemError = 0;
    // Curl reports a refused and an unreachable connection with the same code; the system's error
    // number tells them apart.
    curl_easy_getinfo(Easy(_handle.get()), CURLINFO_OS_ERRNO, &systemError);
    const std::string where = Where();
    switch (static_cast<CURLcode>(result)) {
    case CURLE_COULDNT_RESOLVE_HOST: return fmt::format("The host {} could not be found", where);
    case CURLE_COULDNT_RESOLVE_PROXY: return "The proxy server could not be found";
    case CURLE_COULDNT_CONNECT:
        if (systemError == ECONNREFUSED) return fmt::format("{} refused the connection", where);
        return fmt::format("Could not connect to {}", where);
    // Configure sets no limit on the whole transfer, only on connecting, so this code is worded as
    // a failed connection. Silence later on is worded by CheckSilence.
    case CURLE_OPERATION_TIMEDOUT:
        return fmt::format("No connection to {} within {}", where, Seconds(_request.limits.connectTimeout));
    case CURLE_RECV_ERROR:
    case CURLE_SEND_ERROR:
        if (systemError == ECONNRESET) return fmt::format("{} reset the connection", where);
        return fmt::format("The connection to {} broke", where);
    case CURLE_PARTIAL_FILE: return fmt::format("The answer from {} broke off before its end", where);
    case CURLE_GOT_NOTHING: return fmt::format("{} closed the connection without answering", where);
    // Curl's own check of the bound ends here; the one in OnBody stores the same wording in
    // _failure.
    case CURLE_FILESIZE_EXCEEDED:
        return fmt::format("The answer from {} is larger than {}", where, Bytes(_request.limits.maxBodyBytes));
    case CURLE_TOO_MANY_REDIRECTS:
        return fmt::format("More than {} redirects, last at {}: a redirect loop", _request.limits.maxRedirects, where);
    case CURLE_UNSUPPORTED_PROTOCOL: {
        // The first address was checked before sending, so this is a redirect's or the answer's fault.
        const auto target = Uri::Parse(_redirectTarget);
        // A redirect to an "ftp" address is reported with that scheme and the server that sent it;
        // without such a target the answer itself is blamed.
        if (target && target->Scheme() != "http" && target->Scheme() != "https")
            return fmt::format("{} redirected to a \"{}\" address; only http and https are followed", _redirectedBy,
                               target->Scheme());
        return fmt::format("{} did not answer in HTTP", where);
    }
    case CURLE_URL_MALFORMAT: return fmt::format("A redirect from {} leads to no valid address", where);
    case CURLE_PEER_FAILED_VERIFICATION: return fmt::format("The certificate of {} is not trusted", where);
    case CURLE_SSL_CACERT_BADFILE: return "The trusted certificates of this system could not be read";
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_ENGINE_NOTFOUND:
    case CURLE_SSL_ENGINE_SETFAILED:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_CRL_BADFILE:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED: return fmt::format("The secure connection to {} failed", where);
    case CURLE_BAD_CONTENT_ENCODING: return fmt::format("The answer from {} could not be decompressed", where);
    case CURLE_WEIRD_SERVER_REPLY:
    case CURLE_HTTP2:
    case CURLE_HTTP2_STREAM:
    case CURLE_HTTP3: return fmt::format("{} did not answer in HTTP", where);
    case CURLE_OUT_OF_MEMORY: return "Out of memory for an HTTP transfer";
    // Codes without wording of their own get curl's general description.
    default:
        return fmt::format("The request to {} failed: {}", where, curl_easy_strerror(static_cast<CURLcode>(result)));
    }
}

} // namespace Platform
