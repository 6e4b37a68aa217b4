#pragma once

#include "platform/device/MemoryPreferenceStore.h"
#include "platform/device/Preferences.h"

// Installs an in-memory preference store, with the given entries, until the scope ends.
class PreferenceStoreScope {
public:
    explicit PreferenceStoreScope(Platform::PreferenceEntries entries = {}) : store(std::move(entries)) {
        Platform::Preferences::Install(&store);
    }
    ~PreferenceStoreScope() { Platform::Preferences::Install(nullptr); }
    PreferenceStoreScope(const PreferenceStoreScope&) = delete;
    PreferenceStoreScope& operator=(const PreferenceStoreScope&) = delete;

    Platform::MemoryPreferenceStore store;
};
