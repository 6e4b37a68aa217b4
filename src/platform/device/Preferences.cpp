/*
 * Hands out the installed store, or else one process-wide in-memory store that keeps its values
 * while another store is installed.
 */
#include "platform/device/Preferences.h"

#include "platform/device/MemoryPreferenceStore.h"

namespace Platform {
namespace {

MemoryPreferenceStore& Fallback() {
    static MemoryPreferenceStore store;
    return store;
}

IPreferenceStore* installed = nullptr;

} // namespace

IPreferenceStore& Preferences::Store() { return installed ? *installed : Fallback(); }

void Preferences::Install(IPreferenceStore* store) { installed = store; }

} // namespace Platform
