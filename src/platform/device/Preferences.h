#pragma once

#include "platform/device/IPreferenceStore.h"

namespace Platform {

// The app's key-value store, as the program installed it at start-up; an in-memory store until then, and in
// tests. Main thread only.
class Preferences {
public:
    static IPreferenceStore& Store();
    // Not owned: the store must outlive its use. Null goes back to the in-memory store.
    static void Install(IPreferenceStore* store);
};

} // namespace Platform
