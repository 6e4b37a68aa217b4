#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

#include <string>

class LocalizationController;

// Gives the text on its own object the current locale's text for a key, when it starts and again at each change
// of language. Main thread.
class LocaleKeyText : public Platform::Component {
public:
    explicit LocaleKeyText(std::string key) : _key(std::move(key)) {}

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void Refresh();

    std::string _key;
    Platform::Ref<LocalizationController> _controller;
    int _subscription = 0;
};
