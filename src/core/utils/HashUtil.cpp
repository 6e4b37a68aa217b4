#include "core/utils/HashUtil.h"

#include <glib.h>

#include <memory>

namespace {

struct GFree {
    void operator()(gchar* text) const { g_free(text); }
};

} // namespace

std::string HashUtil::GetMd5Hash(std::string_view input) {
    const std::unique_ptr<gchar, GFree> digest(
        g_compute_checksum_for_data(G_CHECKSUM_MD5, reinterpret_cast<const guchar*>(input.data()), input.size()));
    return digest ? std::string(digest.get()) : std::string();
}

bool HashUtil::VerifyMd5Hash(std::string_view hash1, std::string_view hash2) {
    return hash1.size() == hash2.size() && g_ascii_strncasecmp(hash1.data(), hash2.data(), hash1.size()) == 0;
}
