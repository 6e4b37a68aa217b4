#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/TextField.h"

#include <string>

// Opens a web address in the system's browser: the one typed into the field when there is a field, otherwise
// the fixed one. Main thread.
class OpenUrl : public Platform::Component {
public:
    explicit OpenUrl(std::string url, Platform::Ref<Platform::TextField> inputField = {})
        : url(std::move(url)), inputField(std::move(inputField)) {}

    // Bound to a button.
    void OpenURL();

private:
    std::string url;
    Platform::Ref<Platform::TextField> inputField;
};
