#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace Platform {

// Replaces one file's contents on a worker thread, so that the main thread never waits for the disk. Each write
// goes to a temporary file in the same folder, is synced and then renamed over the file, so a crash at any
// moment leaves either the old contents or the new, whole. Only the latest contents matter: contents still
// waiting when newer ones arrive are dropped. Write and WaitUntilWritten are callable from any thread.
class PreferenceFileWriter {
public:
    explicit PreferenceFileWriter(std::filesystem::path file);
    // Finishes the write in progress and the one waiting, then stops the worker.
    ~PreferenceFileWriter();
    PreferenceFileWriter(const PreferenceFileWriter&) = delete;
    PreferenceFileWriter& operator=(const PreferenceFileWriter&) = delete;

    void Write(std::string contents);
    // Blocks until everything handed to Write so far is on disk, or has failed and been logged.
    void WaitUntilWritten();

private:
    void Run();
    void WriteNow(const std::string& contents) const;

    const std::filesystem::path _file;
    std::mutex _lock; // guards _pending, _writing and _stopping
    std::condition_variable _changed;
    std::optional<std::string> _pending;
    bool _writing = false;
    bool _stopping = false;
    std::thread _worker; // declared last: it starts once the fields above exist
};

} // namespace Platform
