// Links and addresses: every reading of an address that a link, a feed or a picked file can bring.

#include "core/commands/UrlParser.h"
#include "core/commands/UrlQuery.h"
#include "media/MediaParser.h"
#include "media/MediaUrlUtil.h"
#include "platform/net/Uri.h"

#include <cstddef>
#include <cstdint>
#include <string_view>

// Hands the same raw bytes, as text, to each address reader in turn and drops the results, so what
// counts is that every call returns. Nothing is caught here: an exception that escapes a reader
// ends the run. The text borrows the input with its length and has no terminating null to rely on.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto uri = Platform::Uri::Parse(text)) static_cast<void>(uri->Redacted());
    static_cast<void>(Platform::Uri::Decode(text));
    static_cast<void>(Platform::Uri::Encode(text));
    static_cast<void>(Platform::Uri::ForLog(text));
    static_cast<void>(UrlParser::ParseQueryParameters(text));
    static_cast<void>(Vesk::Commands::UrlQuery::Read(text));
    static_cast<void>(Vesk::Utils::MediaParser::ParseFromFileName(text));
    static_cast<void>(Vesk::Utils::MediaUrlUtil::GetMediaTypeFromUrl(text));
    static_cast<void>(Vesk::Utils::MediaUrlUtil::WithoutCredentials(text));
    static_cast<void>(Vesk::Utils::MediaUrlUtil::IsLocalSource(text));
    return 0;
}
