#pragma once

#include <memory>

namespace Platform {

// A unique owner of a C library's handle, released by the library's own function:
//     using UriHandle = CHandle<GUri, g_uri_unref>;
template <auto Release> struct CRelease {
    template <class T> void operator()(T* handle) const { Release(handle); }
};
template <class T, auto Release> using CHandle = std::unique_ptr<T, CRelease<Release>>;

} // namespace Platform
