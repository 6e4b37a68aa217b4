#pragma once

// Owners for the GLib and GObject handles of this folder's code, declared without the library's headers so
// that headers may hold them as fields.

#include <memory>

struct _GError;
struct _GSource;
struct _GMainContext;
struct _GMainLoop;

namespace Platform {

struct GObjectUnref {
    void operator()(void* object) const;
};
// Holds one reference to a GObject of type T (as GLib names it, e.g. GCancellable).
template <class T> using GObjectPointer = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
    void operator()(_GError* error) const;
};
using GErrorPointer = std::unique_ptr<_GError, GErrorFree>;

struct GSourceUnref {
    void operator()(_GSource* source) const;
};
using GSourcePointer = std::unique_ptr<_GSource, GSourceUnref>;

struct GMainContextUnref {
    void operator()(_GMainContext* context) const;
};
using GMainContextPointer = std::unique_ptr<_GMainContext, GMainContextUnref>;

struct GMainLoopUnref {
    void operator()(_GMainLoop* loop) const;
};
using GMainLoopPointer = std::unique_ptr<_GMainLoop, GMainLoopUnref>;

// C callbacks carry a shared object as their user data: ShareWithCallback makes the data, which holds one
// reference of its own; the callback that ends the exchange takes it back with TakeFromCallback, or, for a
// callback that runs many times, GLib drops it through ReleaseCallbackData.
template <class T> void* ShareWithCallback(std::shared_ptr<T> object) {
    return new std::shared_ptr<T>(std::move(object));
}
template <class T> std::shared_ptr<T> TakeFromCallback(void* data) {
    std::unique_ptr<std::shared_ptr<T>> holder(static_cast<std::shared_ptr<T>*>(data));
    return std::move(*holder);
}
template <class T> T& PeekCallbackData(void* data) { return **static_cast<std::shared_ptr<T>*>(data); }
template <class T> void ReleaseCallbackData(void* data) { delete static_cast<std::shared_ptr<T>*>(data); }

} // namespace Platform
