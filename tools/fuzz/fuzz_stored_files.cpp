// The files the app keeps between runs, as a crash, a full disk or a hand edit may leave them: the
// preferences file read into the preferences, and a cached picture's validators.

#include "core/models/PreferencesModel.h"
#include "core/utils/FileCacher.h"
#include "framework/context/Context.h"
#include "platform/base/Clock.h"
#include "platform/base/JsonError.h"
#include "platform/base/JsonRecord.h"
#include "platform/device/Preferences.h"
#include "platform/linux/JsonPreferenceStore.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <unistd.h>

namespace {

// The folder the preferences file is written to; empty when it cannot be made, as on a full disk, where the
// run goes on with the parts that need no file rather than ending on an exception of its own.
std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        std::error_code error;
        auto path = std::filesystem::temp_directory_path(error) / ("talvo-vesk-fuzz-" + std::to_string(getpid()));
        if (!error) std::filesystem::create_directories(path, error);
        return error ? std::filesystem::path() : path;
    }();
    return folder;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        static_cast<void>(Platform::JsonRecord::Read<FileCacher::CacheFileInfo>(text));
    } catch (const Platform::JsonError&) {
    }

    if (Folder().empty()) return 0;
    const auto file = Folder() / "preferences.json";
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
    Platform::ManualClock clock;
    Platform::JsonPreferenceStore store(file, clock);
    Platform::Preferences::Install(&store);
    Wendle::Context context;
    context.WithEventBus();
    auto preferences = context.GetInjector()->Resolve<Vesk::Models::PreferencesModel>();
    preferences->Load();
    Platform::Preferences::Install(nullptr);
    return 0;
}
