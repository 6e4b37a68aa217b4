#include "platform/net/Http.h"

#include "platform/base/MainThreadQueue.h"
#include "platform/net/HttpWorker.h"
#include "platform/net/Uri.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

namespace Platform {
namespace {

// RFC 9110 token characters: what a field name may be made of.
bool IsToken(std::string_view name) {
    constexpr std::string_view punctuation = "!#$%&'*+-.^_`|~";
    return !name.empty() && std::all_of(name.begin(), name.end(), [&](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               punctuation.find(c) != std::string_view::npos;
    });
}

// Why a request must not be sent at all, if it must not. A line break in a value would let a caller's text
// smuggle fields or a second request onto the connection.
std::optional<std::string> Refusal(const HttpRequest& request, const std::optional<Uri>& address) {
    if (!address) return fmt::format("Not a valid address: {}", Uri::ForLog(request.url));
    if (address->Scheme() != "http" && address->Scheme() != "https")
        return fmt::format("Only http and https addresses can be fetched, not {}", address->Redacted());
    if (address->Host().empty()) return fmt::format("The address {} names no host", address->Redacted());
    for (const HttpHeader& header : request.headers) {
        if (!IsToken(header.name)) return fmt::format("The request header name \"{}\" is not valid", header.name);
        if (header.value.find_first_of("\r\n") != std::string::npos)
            return fmt::format("The request header {} holds a line break", header.name);
        if (header.value.find('\0') != std::string::npos)
            return fmt::format("The request header {} holds a NUL character", header.name);
    }
    return std::nullopt;
}

} // namespace

std::uint64_t Http::Send(HttpRequest request, std::function<void(HttpResponse)> deliver) {
    const auto address = Uri::Parse(request.url);
    if (auto refusal = Refusal(request, address)) {
        HttpResponse response;
        response.error = std::move(*refusal);
        deliver(std::move(response));
        return 0;
    }
    request.url = address->ToString(); // NOLINT(bugprone-unchecked-optional-access): refused when unreadable
    return HttpWorker::Instance().Submit(std::move(request), std::move(deliver), HttpWorker::DeliveryThread::Worker);
}

void Http::Abandon(std::uint64_t id) {
    if (id != 0) HttpWorker::Instance().Cancel(id);
}

HttpCall Http::Start(HttpRequest request) {
    auto state = std::make_shared<HttpCall::State>();
    const auto address = Uri::Parse(request.url);
    if (auto refusal = Refusal(request, address)) {
        HttpResponse response;
        response.error = std::move(*refusal);
        MainThreadQueue::Instance().Post([state, response = std::move(response)] { state->Deliver(response); });
        return HttpCall(state);
    }
    // The transport gets the address in its escaped form, as the parse wrote it.
    request.url = address->ToString(); // NOLINT(bugprone-unchecked-optional-access): refused when unreadable
    HttpWorker& worker = HttpWorker::Instance();
    state->id =
        worker.Submit(std::move(request), [state](HttpResponse response) { state->Deliver(std::move(response)); });
    // Weak, as the promise keeps this action: a strong reference would keep the call alive through itself.
    state->promise.OnCancel([weak = std::weak_ptr(state), id = state->id] {
        if (auto cancelled = weak.lock()) cancelled->cancelled = true;
        HttpWorker::Instance().Cancel(id);
    });
    return HttpCall(state);
}

} // namespace Platform
