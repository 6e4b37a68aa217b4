#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"

#include <string>

// Shows the translation of its key in a UI text, and shows it anew whenever the locale changes, from its first
// frame until it is destroyed, also while hidden. The localisation controller must exist before it starts.
// Main thread.
class LocalizedText : public Platform::Component {
public:
    struct Settings {
        std::string key;
        // A composite format with the translation as {0}, such as "{0}:"; empty shows the translation alone.
        std::string format;
        bool bUseLocaleFont = true;
        bool bBold = false;
        bool allCapital = false;
    };

    // An empty target means the text on the component's own object.
    explicit LocalizedText(Settings settings, Platform::Ref<Platform::Text> targetText = {})
        : targetText(std::move(targetText)), key(std::move(settings.key)), format(std::move(settings.format)),
          bUseLocaleFont(settings.bUseLocaleFont), bBold(settings.bBold), allCapital(settings.allCapital) {}

    void UpdateLocalization();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Platform::Ref<Platform::Text> targetText;
    std::string key;
    std::string format;
    bool bUseLocaleFont;
    bool bBold;
    bool allCapital;
    int _subscription = 0;
};
