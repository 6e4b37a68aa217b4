#include "HttpServerTest.h"
#include "LocalServer.h"
#include "MainThreadPump.h"
#include "RawServer.h"

#include "platform/net/Http.h"

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/x509.h>

#include <memory>
#include <optional>

using namespace Platform;
using namespace Platform::Testing;

namespace {

enum class Source {
    Routes,       // a path of the test server
    Raw,          // the raw server's reply, over http
    RawHandshake, // the raw server, over https: a TLS handshake that is never answered
    Untrusted,    // a TLS server with a self-signed certificate
    ClosedPort,   // nobody listens
};

struct FailureCase {
    const char* name;
    Source source;
    RawServer::Ending ending;
    // The path, or the raw server's reply.
    const char* content;
    std::size_t maxBodyBytes;
    // "{}" stands for the server's host and port.
    const char* error;
};

void PrintTo(const FailureCase& failure, std::ostream* out) { *out << failure.name; }

constexpr std::size_t Default = std::size_t{16} * 1024 * 1024;
constexpr auto CutOff = RawServer::Ending::CutOff;
constexpr auto Reset = RawServer::Ending::Reset;
constexpr auto Silent = RawServer::Ending::Silent;
constexpr const char* PartialAnswer = "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\npartial";

const FailureCase Cases[] = {
    {"RedirectLoop", Source::Routes, CutOff, "/loop", Default, "More than 10 redirects, last at {}: a redirect loop"},
    {"RedirectToFtp", Source::Routes, CutOff, "/to-ftp", Default,
     "{} redirected to a \"ftp\" address; only http and https are followed"},
    {"RedirectToFile", Source::Routes, CutOff, "/to-file", Default,
     "{} redirected to a \"file\" address; only http and https are followed"},
    {"DeclaredBodyAboveBound", Source::Routes, CutOff, "/bytes/65537", 65536,
     "The answer from {} is larger than 64 KiB"},
    {"EndlessBody", Source::Routes, CutOff, "/endless", 65536, "The answer from {} is larger than 64 KiB"},
    {"Refused", Source::ClosedPort, CutOff, "", Default, "{} refused the connection"},
    {"Reset", Source::Raw, Reset, PartialAnswer, Default, "{} reset the connection"},
    {"CutOff", Source::Raw, CutOff, PartialAnswer, Default, "The answer from {} broke off before its end"},
    {"NothingAnswered", Source::Raw, CutOff, "", Default, "{} closed the connection without answering"},
    {"NotHttp", Source::Raw, CutOff, "SSH-2.0-Server\r\n\r\n", Default, "{} did not answer in HTTP"},
    {"SilentServer", Source::Raw, Silent, "", Default, "No data from {} for 0.3 s"},
    {"SilentInTheBody", Source::Raw, Silent, "HTTP/1.1 200 OK\r\nContent-Length: 10\r\n\r\nabc", Default,
     "No data from {} for 0.3 s"},
    {"HandshakeNeverAnswered", Source::RawHandshake, Silent, "", Default, "No connection to {} within 0.3 s"},
    {"UntrustedCertificate", Source::Untrusted, CutOff, "", Default, "The certificate of {} is not trusted"},
};

struct KeyFree {
    void operator()(EVP_PKEY* key) const { EVP_PKEY_free(key); }
};
struct CertificateFree {
    void operator()(X509* certificate) const { X509_free(certificate); }
};

// A TLS server for 127.0.0.1 whose certificate signs itself, so that no system trusts it.
std::unique_ptr<httplib::SSLServer> SelfSignedServer() {
    std::unique_ptr<EVP_PKEY, KeyFree> key(EVP_EC_gen("P-256"));
    std::unique_ptr<X509, CertificateFree> certificate(X509_new());
    X509_set_version(certificate.get(), 2);
    ASN1_INTEGER_set(X509_get_serialNumber(certificate.get()), 1);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), 0);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_sign(certificate.get(), key.get(), EVP_sha256());
    auto server = std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
    server->Get("/",
                [](const httplib::Request&, httplib::Response& response) { response.set_content("no", "text/plain"); });
    return server;
}

class HttpFailures : public HttpServerTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(HttpFailures, AreReportedInWords) {
    const FailureCase& failure = GetParam();
    HttpRequest request;
    request.limits.maxBodyBytes = failure.maxBodyBytes;
    // Short limits only where silence is the case, so that a loaded machine cannot trip the others.
    if (failure.ending == Silent) {
        request.limits.connectTimeout = std::chrono::milliseconds(300);
        request.limits.silenceTimeout = std::chrono::milliseconds(300);
    }
    std::optional<RawServer> raw;
    std::unique_ptr<httplib::SSLServer> tls;
    std::optional<LocalServer> tlsRunning;
    int port = Port();
    switch (failure.source) {
    case Source::Routes: request.url = Url(failure.content); break;
    case Source::Raw:
    case Source::RawHandshake:
        raw.emplace(failure.content, failure.ending);
        port = raw->Port();
        request.url =
            fmt::format("{}://user:{}@127.0.0.1:{}/", failure.source == Source::Raw ? "http" : "https", Secret, port);
        break;
    case Source::Untrusted:
        tls = SelfSignedServer();
        tlsRunning.emplace(*tls);
        port = tlsRunning->Port();
        request.url = fmt::format("https://user:{}@127.0.0.1:{}/", Secret, port);
        break;
    case Source::ClosedPort:
        port = Platform::Testing::ClosedPort();
        request.url = fmt::format("http://user:{}@127.0.0.1:{}/", Secret, port);
        break;
    }
    const HttpResponse response = Fetch(request);
    EXPECT_EQ(response.error, fmt::format(fmt::runtime(failure.error), fmt::format("127.0.0.1:{}", port)));
    EXPECT_FALSE(response.Answered());
    EXPECT_EQ(response.status, 0);
    EXPECT_TRUE(response.body.empty());
}

INSTANTIATE_TEST_SUITE_P(Http, HttpFailures, testing::ValuesIn(Cases),
                         [](const testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

} // namespace
