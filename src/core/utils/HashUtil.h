#pragma once

#include <string>
#include <string_view>

// The MD5 names of the download cache's folder and files. Stateless; any thread.
class HashUtil {
public:
    // The MD5 digest of the bytes of `input` (UTF-8 as given), as 32 lower-case hexadecimal digits.
    static std::string GetMd5Hash(std::string_view input);
    // Whether two digests are the same, whatever the letter case of their digits.
    static bool VerifyMd5Hash(std::string_view hash1, std::string_view hash2);
};
