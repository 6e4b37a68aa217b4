#include "platform/linux/PreferenceFileWriter.h"
#include "platform/base/Log.h"

#include <glib.h>
#include <glib/gstdio.h>

#include <memory>

namespace Platform {
namespace {

struct ErrorFree {
    void operator()(GError* error) const { g_error_free(error); }
};
using ErrorPointer = std::unique_ptr<GError, ErrorFree>;

// Preferences are the user's own business.
constexpr int FileMode = 0600;
constexpr int FolderMode = 0700;

} // namespace

PreferenceFileWriter::PreferenceFileWriter(std::filesystem::path file)
    : _file(std::move(file)), _worker([this] { Run(); }) {}

PreferenceFileWriter::~PreferenceFileWriter() {
    {
        std::lock_guard guard(_lock);
        _stopping = true;
    }
    _changed.notify_all();
    _worker.join();
}

void PreferenceFileWriter::Write(std::string contents) {
    {
        std::lock_guard guard(_lock);
        _pending = std::move(contents);
    }
    _changed.notify_all();
}

void PreferenceFileWriter::WaitUntilWritten() {
    std::unique_lock guard(_lock);
    _changed.wait(guard, [this] { return !_pending && !_writing; });
}

void PreferenceFileWriter::Run() {
    std::unique_lock guard(_lock);
    for (;;) {
        _changed.wait(guard, [this] { return _pending || _stopping; });
        if (!_pending) return; // stopping, and nothing is left to write
        const std::string contents = std::move(*_pending);
        _pending.reset();
        _writing = true;
        guard.unlock();
        WriteNow(contents);
        guard.lock();
        _writing = false;
        _changed.notify_all();
    }
}

void PreferenceFileWriter::WriteNow(const std::string& contents) const {
    const std::string folder = _file.parent_path().string();
    if (!folder.empty() && g_mkdir_with_parents(folder.c_str(), FolderMode) != 0) {
        Log::Warning("[PreferenceFileWriter] Cannot create {}: {}", folder, g_strerror(errno));
        return;
    }
    GError* rawError = nullptr;
    // Consistent: the temporary file is synced before the rename. Durable: the data is on disk when the call
    // returns, so a write at pause survives the system ending the process right after.
    const auto flags = static_cast<GFileSetContentsFlags>(G_FILE_SET_CONTENTS_CONSISTENT | G_FILE_SET_CONTENTS_DURABLE);
    const bool written = g_file_set_contents_full(_file.c_str(), contents.data(), static_cast<gssize>(contents.size()),
                                                  flags, FileMode, &rawError);
    const ErrorPointer error(rawError);
    if (!written) Log::Warning("[PreferenceFileWriter] Cannot write {}: {}", _file.string(), error->message);
}

} // namespace Platform
