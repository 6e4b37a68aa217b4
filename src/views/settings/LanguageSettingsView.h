#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

// The language row of the settings: the current language's own name, and buttons that cycle the locales. The
// localisation controller must exist before it is enabled. Main thread.
class LanguageSettingsView : public Platform::Component {
public:
    explicit LanguageSettingsView(Platform::Ref<Platform::Text> title) : title(std::move(title)) {}

    void UpdateAppearance();
    // The handlers of the next and previous buttons.
    void LoadNextLanguage();
    void LoadPreviousLanguage();

protected:
    void OnEnable() override { UpdateAppearance(); }

private:
    Platform::Ref<Platform::Text> title;
};
