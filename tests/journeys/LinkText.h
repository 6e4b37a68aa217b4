#pragma once

// The texts of links the journeys start the program with.

#include <glib.h>

#include <filesystem>
#include <string>

// The text escaped for a link's query.
inline std::string Escaped(const std::string& text) {
    char* escaped = g_uri_escape_string(text.c_str(), nullptr, TRUE);
    std::string result = escaped;
    g_free(escaped);
    return result;
}

// The file:// address of a local path; empty for a relative one.
inline std::string FileUrl(const std::filesystem::path& path) {
    char* url = g_filename_to_uri(path.c_str(), nullptr, nullptr);
    std::string result = url ? url : "";
    g_free(url);
    return result;
}
