#pragma once

#include "localization/LocalizationController.h"
#include "platform/base/Clock.h"
#include "platform/device/MemoryPreferenceStore.h"
#include "platform/scene/Scene.h"

#include <memory>
#include <string>
#include <vector>

// A locale whose every text is its own key, current while the scope lives, so that a test sees which text a
// message carries: LC::TR("error.url_missing") gives "error.url_missing".
class KeyTextLocale {
public:
    explicit KeyTextLocale(const std::vector<std::string>& keys) {
        const auto locale =
            std::make_shared<const Localization>(Localization{"en", Platform::SystemLanguage::English, {}, {}, keys});
        const auto base =
            std::make_shared<const Localization>(Localization{"base", Platform::SystemLanguage::Unknown, {}, {}, keys});
        _scene.CreateObject("localization")
            ->AddComponent<LocalizationController>(LocaleTables{base, {locale}}, _preferences,
                                                   Platform::SystemLanguage::English);
        _scene.Load();
    }

private:
    Platform::ManualClock _clock;
    Platform::MemoryPreferenceStore _preferences;
    Platform::Scene _scene{_clock};
};
